/*
 * Builds the About dialog as a fixed-size modal window whose group box holds three labels, and
 * fills its texts in Czech or English. The constructor places every control at fixed pixel
 * positions, then calls WriteCaptions with Czech. WriteCaptions can be called again later to
 * switch language, and it relies on the controls the constructor created. Label3's name is set
 * once and never rewritten.
 */
#include "ui/Unit2.h"

#include "platform/AutoSizeLabel.h"
#include "rules/DutyRules.h"
#include "ui/WindowFont.h"

#include <QGroupBox>

namespace kelvane {

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(WindowFont());
    // Being modal, the dialog blocks input to the application's other windows while it is shown.
    setModal(true);
    // Outer 330 x 378 at 538, 236 with the frame and title of the system.
    setFixedSize(322, 344);
    move(538, 236);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // The group fits the 322 x 344 client area: its right edge is at 40 + 233 = 273 and its bottom
    // at 32 + 265 = 297.
    GroupBox1->setGeometry(40, 32, 233, 265);

    Label1 = new AutoSizeLabel(GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 32, 201, 73);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Label2 = new AutoSizeLabel(GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Unlike Label1, Label2 gets only a position and a wrap width, not a full geometry.
    Label2->move(16, 104);
    Label2->setWrapWidth(210);

    Label3 = new AutoSizeLabel(GroupBox1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(16, 240);
    Label3->setCaption(QStringLiteral("Tereza Kalvánová"));

    // This call must come last, because WriteCaptions dereferences GroupBox1, Label1 and Label2.
    WriteCaptions(LanguageCzech);
}

void TForm2::WriteCaptions(std::int32_t language)
{
    // Any value other than LanguageEnglish, including an unknown one, gives the Czech texts.
    const bool en = language == LanguageEnglish;
    setWindowTitle(en ? QStringLiteral("About") : QStringLiteral("O programu"));
    GroupBox1->setTitle(en ? QStringLiteral("About") : QStringLiteral("O programu"));
    // Label1 keeps its size: the text wraps inside it.
    Label1->setText(
        en ? QStringLiteral("The programme was made as an attachment to the diploma "
                            "thesis \u201cPlanning the duty of cabin crew\u201d at the "
                            "Faculty of Air Transport, Velmira Technical University.")
           : QStringLiteral("Program vznikl jako příloha diplomové práce \u201ePlánování "
                            "služeb palubních průvodčích\u201c na Fakultě letecké "
                            "dopravy Technické univerzity Velmira."));
    Label2->setCaption(en ? QStringLiteral("Made for the crews of Tarvenia Airlines with C++ and "
                                           "Qt. All rights belong to the Faculty of Air Transport.")
                          : QStringLiteral("Určeno posádkám společnosti Tarvenia Airlines, "
                                           "vytvořeno v C++ a Qt. Všechna práva náleží Fakultě "
                                           "letecké dopravy."));
}

} // namespace kelvane
