#pragma once

#include <QMainWindow>

#include "rules/DutyRules.h"

#include <cstdint>

class QAction;
class QShortcut;
class QCheckBox;
class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace kelvane {

class AutoSizeLabel;
class CompletingComboBox;
class ExplainPanel;
class PictureBox;
class RadioGroup;
class TForm2;

// The main window: one duty in, its results, verdict and notices out.
// Handlers read the controls, call the duty rules and write what they return;
// no rule arithmetic and no rule texts live here.
class TForm1 : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(int CurrentLanguage READ currentLanguage)
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    int currentLanguage() const noexcept { return CurrentLanguage; }
    TForm2* aboutWindow() const noexcept { return Form2; }

    // The last computation as plain text in the current language: inputs,
    // results, verdict, notices and how the maximum FDP was built. Empty
    // before the first computation.
    QString SummaryText() const;
    // Puts SummaryText() on the clipboard (Ctrl+C outside a text field, or
    // the results' context menu).
    void CopySummary();

public slots:
    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void CheckBox1Click();
    void checkClick();
    void Npovda1Click();
    void flag_czClick();
    void flag_ukClick();

private:
    void CreateControls();
    void SetTabOrder();
    void UpdatePreview();
    TStartMode SelectedStartMode() const;
    void WriteCaptions();
    void WriteSplitCaption();
    void WriteAccessibleNames();
    bool FieldsAreWholeNumbers() const;
    TDutyInput ReadInput() const;

    // 1 Czech, 2 English.
    std::int32_t CurrentLanguage = 1;

    QMenuBar* MainMenu1 = nullptr;
    QAction* Npovda1 = nullptr;

    PictureBox* logo = nullptr;
    PictureBox* fajfka = nullptr;
    PictureBox* krizek = nullptr;
    PictureBox* flag_cz = nullptr;
    PictureBox* flag_uk = nullptr;

    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;

    CompletingComboBox* ComboBox1 = nullptr; // departure
    CompletingComboBox* ComboBox2 = nullptr;
    CompletingComboBox* ComboBox3 = nullptr; // end
    CompletingComboBox* ComboBox4 = nullptr;
    CompletingComboBox* ComboBox5 = nullptr; // start (positioning)
    CompletingComboBox* ComboBox6 = nullptr;
    CompletingComboBox* ComboBox7 = nullptr; // second departure (split duty)
    CompletingComboBox* ComboBox8 = nullptr;
    CompletingComboBox* ComboBox9 = nullptr; // second end (split duty)
    CompletingComboBox* ComboBox10 = nullptr;
    CompletingComboBox* legs = nullptr;

    QPushButton* check = nullptr;
    QCheckBox* CheckBox1 = nullptr;    // split duty
    QCheckBox* CheckBox2 = nullptr;    // planned extension
    QCheckBox* CheckBox3 = nullptr;    // unplanned extension
    RadioGroup* RadioGroup2 = nullptr; // crew
    QGroupBox* GroupBox1 = nullptr;    // results

    AutoSizeLabel* Label1 = nullptr;
    AutoSizeLabel* Label2 = nullptr;
    AutoSizeLabel* Label3 = nullptr;
    AutoSizeLabel* Label4 = nullptr;
    AutoSizeLabel* Label5 = nullptr;
    AutoSizeLabel* Label6 = nullptr;
    AutoSizeLabel* Label7 = nullptr;
    AutoSizeLabel* Label8 = nullptr;
    AutoSizeLabel* Label9 = nullptr;
    AutoSizeLabel* Label10 = nullptr;
    AutoSizeLabel* Label11 = nullptr;
    AutoSizeLabel* Label12 = nullptr;
    AutoSizeLabel* Label13 = nullptr;
    AutoSizeLabel* Label14 = nullptr;
    AutoSizeLabel* Label15 = nullptr;
    AutoSizeLabel* Label16 = nullptr;
    AutoSizeLabel* Label17 = nullptr;
    AutoSizeLabel* Label18 = nullptr;
    AutoSizeLabel* Label19 = nullptr;
    AutoSizeLabel* Label20 = nullptr;
    AutoSizeLabel* Label21 = nullptr;
    AutoSizeLabel* Label22 = nullptr;
    AutoSizeLabel* Label23 = nullptr;
    AutoSizeLabel* Label24 = nullptr;

    ExplainPanel* explain = nullptr; // why: timeline, build-up, latest legal end
    QAction* copySummary = nullptr;
    QShortcut* copyShortcut = nullptr;

    TForm2* Form2 = nullptr; // the About window, created hidden after this one
};

} // namespace kelvane
