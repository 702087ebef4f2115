#pragma once

#include <QDialog>

#include <cstdint>

class QGroupBox;

namespace kelvane {

class AutoSizeLabel;

// The About window: what the program was made for and by whom. Created
// hidden with the main window, shown modally by its menu command, hidden
// again by its close control.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Window caption, group caption and the two About texts; the author's
    // name is never translated.
    void WriteCaptions(std::int32_t language);

private:
    QGroupBox* GroupBox1 = nullptr;
    AutoSizeLabel* Label1 = nullptr;
    AutoSizeLabel* Label2 = nullptr;
    AutoSizeLabel* Label3 = nullptr;
};

} // namespace kelvane
