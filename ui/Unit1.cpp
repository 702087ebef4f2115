/*
 * Builds and drives the main window. TForm1 places every control at fixed coordinates in a client
 * widget, links the Tab order and wires clicks and edits to handlers. The start options and
 * departure fields keep a derived start-of-duty preview up to date. Compute validates the visible
 * fields, reads them into a TDutyInput and runs ExplainDuty, then spreads the result over the
 * result labels, the tick or cross, the verdict and the ExplainPanel. The flags switch
 * CurrentLanguage, and WriteCaptions rewrites every caption, the help window's texts and the
 * accessible names; copying puts a text summary of the last computation on the clipboard.
 */
#include "ui/Unit1.h"

#include "platform/Accessibility.h"
#include "platform/AutoSizeLabel.h"
#include "platform/CompletingComboBox.h"
#include "platform/JpegImage.h"
#include "platform/MessageBox.h"
#include "platform/PictureBox.h"
#include "platform/RadioGroup.h"
#include "platform/WholeNumber.h"
#include "resources/Pictures.h"
#include "rules/DutyRules.h"
#include "ui/ExplainPanel.h"
#include "ui/Unit2.h"
#include "ui/WindowFont.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <array>

namespace kelvane {
namespace {

QString Text(std::string_view utf8)
{
    // Passing the length explicitly means the view need not end in a null character.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Creates a child of parent with an object name and a fixed geometry, the pattern every control of
// the window uses; the parent takes ownership through Qt's object tree.
template <class Widget>
Widget* Make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new Widget(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

AutoSizeLabel* MakeLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new AutoSizeLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    return label;
}

QStringList Numbers(int first, int last, int step = 1)
{
    // The range is inclusive: Numbers(0, 55, 5) gives the 12 items 0, 5, ..., 55, and Numbers(1,
    // 10) gives the leg counts 1 to 10.
    QStringList items;
    for (int n = first; n <= last; n += step)
        items << QString::number(n);
    return items;
}

CompletingComboBox* MakeCombo(QWidget* parent, const char* name, int left, int top, int width,
                              const QStringList& items)
{
    auto* box = Make<CompletingComboBox>(parent, name, left, top, width, 21);
    box->addItems(items);
    for (int i = 0; i < box->count(); ++i)
        box->setItemData(i, QSize(0, 13), Qt::SizeHintRole); // item height 13
    return box;
}

// On a screen scaled to 150 % or more the picture drawn at twice the size
// keeps it sharp; Qt draws it at its size in the window.
// The accessible name of a value: "caption: value", without doubling a
// colon the caption ends with.
void SetValueName(QWidget* target, QString caption, const QString& value)
{
    // Example: caption "Rest:" and value "12" give "Rest: 12", not "Rest:: 12".
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    target->setAccessibleName(caption + QStringLiteral(": ") + value);
}

QImage LoadPicture(Picture which)
{
    // At a device pixel ratio of 1.5 or more, the double-size bytes are decoded and marked with
    // ratio 2, so Qt lays the picture out at half its pixel size; at ratio 2 it is painted pixel
    // for pixel. Below 1.5 the single-size picture is used as it is.
    const bool twice = qApp->devicePixelRatio() >= 1.5;
    QImage picture = DecodeJpeg(PictureBytes(which, twice ? 2 : 1));
    if (twice)
        picture.setDevicePixelRatio(2.0);
    return picture;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    // Order matters: CreateControls builds every widget that SetTabOrder links, and Form2 is
    // created only afterwards, so the WriteCaptions call inside CreateControls reaches its Form2
    // check before the help window exists.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kelvane"));
    setFont(WindowFont());
    CreateControls();
    SetTabOrder();
    FormCreate();
    Form2 = new TForm2(this);
    Form2->hide();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls()
{
    // The menu holds a single action with no text yet; WriteCaptions names it.
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    Npovda1 = MainMenu1->addAction(QString());
    Npovda1->setObjectName(QStringLiteral("Npovda1"));
    connect(Npovda1, &QAction::triggered, this, &TForm1::Npovda1Click);

    // The client area below the menu bar is 889 x 492; the background picture
    // at -8, -8 covers it exactly.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Created first, so it lies behind every other control.
    logo = Make<PictureBox>(client, "logo", -8, -8, 897, 500);
    logo->setPicture(LoadPicture(Picture::Logo));

    RadioGroup1 = Make<QGroupBox>(client, "RadioGroup1", 32, 8, 185, 105);
    // The frame is only a backdrop for the three start options drawn over it, so it must not take
    // the focus itself.
    RadioGroup1->setFocusPolicy(Qt::NoFocus);
    GroupBox1 = Make<QGroupBox>(client, "GroupBox1", 552, 40, 313, 233);
    GroupBox1->setFocusPolicy(Qt::NoFocus);
    RadioGroup2 = Make<RadioGroup>(client, "RadioGroup2", 32, 248, 185, 105);
    // Three items whose texts WriteCaptions fills in; the first, the basic crew, starts selected.
    RadioGroup2->setItems({QString(), QString(), QString()});
    RadioGroup2->setItemIndex(0);

    // The three start options are children of the window, drawn over the
    // empty frame of RadioGroup1: one exclusive group.
    RadioButton1 = Make<QRadioButton>(client, "RadioButton1", 40, 24, 169, 17);
    RadioButton2 = Make<QRadioButton>(client, "RadioButton2", 40, 56, 169, 17);
    RadioButton3 = Make<QRadioButton>(client, "RadioButton3", 40, 88, 169, 17);
    RadioButton1->setChecked(true);
    // Only the checked option is a tab stop, at its own place in the order;
    // the others still take a click.
    for (QRadioButton* option : {RadioButton1, RadioButton2, RadioButton3}) {
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        // The option is the connection's context, so the lambda lives exactly as long as the
        // option it changes.
        connect(option, &QRadioButton::toggled, option, [option](bool on) {
            option->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
        });
    }
    // toggled fires for the option being cleared as well as the one being checked, so each handler
    // runs only for the newly checked option.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(RadioButton3, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton3Click();
    });

    const QStringList hours = Numbers(0, 23);
    const QStringList minutes = Numbers(0, 55, 5);
    ComboBox1 = MakeCombo(client, "ComboBox1", 136, 176, 59, hours);
    // The tooltip doubles as the accessible description set in WriteAccessibleNames.
    ComboBox1->setToolTip(QStringLiteral("Všechny časy v Local Time letiště odletu"));
    ComboBox2 = MakeCombo(client, "ComboBox2", 194, 176, 59, minutes);
    ComboBox3 = MakeCombo(client, "ComboBox3", 136, 208, 59, hours);
    ComboBox4 = MakeCombo(client, "ComboBox4", 194, 208, 59, minutes);
    ComboBox5 = MakeCombo(client, "ComboBox5", 136, 144, 59, hours);
    ComboBox6 = MakeCombo(client, "ComboBox6", 194, 144, 59, minutes);
    ComboBox7 = MakeCombo(client, "ComboBox7", 352, 192, 59, hours);
    ComboBox8 = MakeCombo(client, "ComboBox8", 408, 192, 59, minutes);
    ComboBox9 = MakeCombo(client, "ComboBox9", 352, 216, 59, hours);
    ComboBox10 = MakeCombo(client, "ComboBox10", 408, 216, 59, minutes);
    legs = MakeCombo(client, "legs", 272, 168, 57, Numbers(1, 10));
    // legs starts at 2; WriteCaptions resets the time fields to placeholder words but never legs,
    // so it keeps its value across language changes.
    legs->setProgramText(QStringLiteral("2"));
    // The typed start and second-part fields appear only with the third start option or a split
    // duty.
    for (QWidget* w : {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9, ComboBox10})
        w->hide();
    // Only the departure fields feed the start preview; other edits take effect at the next
    // Compute.
    connect(ComboBox1, &CompletingComboBox::userChanged, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &CompletingComboBox::userChanged, this, &TForm1::ComboBox2Change);

    check = Make<QPushButton>(client, "check", 768, 400, 83, 25);
    check->setFont(WindowFont(11, true));
    connect(check, &QPushButton::clicked, this, &TForm1::checkClick);

    CheckBox1 = Make<QCheckBox>(client, "CheckBox1", 240, 64, 121, 17);
    CheckBox2 = Make<QCheckBox>(client, "CheckBox2", 240, 16, 153, 17);
    CheckBox3 = Make<QCheckBox>(client, "CheckBox3", 240, 40, 169, 17);
    // Only the split checkbox changes the form at once; ReadInput reads the two extension boxes
    // when Compute runs.
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    // Tick and cross share one place and stay hidden until checkClick shows exactly one of them.
    fajfka = Make<PictureBox>(client, "fajfka", 32, 448, 25, 25);
    fajfka->setPicture(LoadPicture(Picture::Tick));
    fajfka->hide();
    krizek = Make<PictureBox>(client, "krizek", 32, 448, 25, 25);
    krizek->setPicture(LoadPicture(Picture::Cross));
    krizek->hide();
    flag_cz = Make<PictureBox>(client, "flag_cz", 768, 8, 39, 25);
    flag_cz->setPicture(LoadPicture(Picture::FlagCz));
    flag_cz->setClickable(true);
    flag_cz->setCursor(Qt::PointingHandCursor);
    connect(flag_cz, &PictureBox::clicked, this, &TForm1::flag_czClick);
    flag_uk = Make<PictureBox>(client, "flag_uk", 816, 8, 39, 25);
    flag_uk->setPicture(LoadPicture(Picture::FlagUk));
    flag_uk->setClickable(true);
    flag_uk->setCursor(Qt::PointingHandCursor);
    connect(flag_uk, &PictureBox::clicked, this, &TForm1::flag_ukClick);

    Label21 = MakeLabel(client, "Label21", 80, 120);
    Label21->setFont(WindowFont(15, true));
    Label1 = MakeLabel(client, "Label1", 30, 152);
    Label3 = MakeLabel(client, "Label3", 168, 152);
    Label2 = MakeLabel(client, "Label2", 72, 184);
    Label4 = MakeLabel(client, "Label4", 30, 216);
    Label5 = MakeLabel(client, "Label5", 272, 152);
    Label19 = MakeLabel(client, "Label19", 352, 176);
    Label20 = MakeLabel(client, "Label20", 352, 240);
    Label23 = MakeLabel(client, "Label23", 568, 352);
    Label23->setWrapWidth(284);
    Label24 = MakeLabel(client, "Label24", 224, 440);
    Label24->setWrapWidth(305);
    Label15 = MakeLabel(client, "Label15", 72, 456);
    QFont verdictFont = WindowFont(15, true);
    verdictFont.setUnderline(true);
    Label15->setFont(verdictFont);
    // Label15 gets the legal verdict text now, while hidden; checkClick rewrites it with the real
    // verdict before showing it.
    TDutyResult legal;
    legal.Legal = true;
    Label15->setCaption(Text(VerdictText(legal, LanguageCzech)));
    for (QWidget* w : {Label19, Label20, Label23, Label24, Label15})
        w->hide();

    Label6 = MakeLabel(GroupBox1, "Label6", 16, 32);
    Label7 = MakeLabel(GroupBox1, "Label7", 160, 32);
    Label8 = MakeLabel(GroupBox1, "Label8", 16, 48);
    Label9 = MakeLabel(GroupBox1, "Label9", 160, 48);
    Label22 = MakeLabel(GroupBox1, "Label22", 16, 88);
    Label22->hide();
    Label12 = MakeLabel(GroupBox1, "Label12", 16, 96);
    Label13 = MakeLabel(GroupBox1, "Label13", 16, 120);
    Label14 = MakeLabel(GroupBox1, "Label14", 240, 120);
    Label10 = MakeLabel(GroupBox1, "Label10", 16, 160);
    Label11 = MakeLabel(GroupBox1, "Label11", 16, 184);
    Label16 = MakeLabel(GroupBox1, "Label16", 56, 184);
    Label17 = MakeLabel(GroupBox1, "Label17", 16, 200);
    Label18 = MakeLabel(GroupBox1, "Label18", 56, 200);
    for (AutoSizeLabel* result : {Label7, Label9, Label14, Label11, Label17})
        result->setCaption(QStringLiteral("???"));

    // Why the results are what they are, in the free area under the entry
    // fields; empty until the first computation.
    explain = Make<ExplainPanel>(client, "explain", 223, 259, 323, 175);

    // Copy a summary of the last computation: Ctrl+C anywhere but in a text
    // field (which keeps copying its text), or the results' context menu.
    copySummary = new QAction(this);
    copySummary->setObjectName(QStringLiteral("copySummary"));
    connect(copySummary, &QAction::triggered, this, &TForm1::CopySummary);
    // With the action added and ActionsContextMenu set, right-clicking either results area offers
    // just this action.
    for (QWidget* results : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(explain)}) {
        results->addAction(copySummary);
        results->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    copyShortcut = new QShortcut(QKeySequence::Copy, this, this, &TForm1::CopySummary);

    WriteCaptions(); // the Czech design texts

    // Sized once the menu has its text, so the menu bar has its height.
    resize(889, 492 + MainMenu1->sizeHint().height());
    move(544, 372);
}

void TForm1::SetTabOrder()
{
    // RadioGroup1 and GroupBox1 hold places in the order but never take the
    // focus; the crew group passes it to its selected option.
    // Of each set of exclusive options Qt's tab key stops only at the
    // checked one.
    const std::array<QWidget*, 21> order{RadioButton1,
                                         RadioButton2,
                                         ComboBox1,
                                         ComboBox2,
                                         RadioButton3,
                                         check,
                                         ComboBox3,
                                         ComboBox4,
                                         ComboBox5,
                                         ComboBox6,
                                         legs,
                                         CheckBox1,
                                         CheckBox2,
                                         CheckBox3,
                                         RadioGroup2->item(0),
                                         RadioGroup2->item(1),
                                         RadioGroup2->item(2),
                                         ComboBox7,
                                         ComboBox8,
                                         ComboBox9,
                                         ComboBox10};
    // Each call links one pair, so the array order becomes the Tab order from RadioButton1 to
    // ComboBox10; hidden fields stay in the chain and are skipped while they are hidden.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::FormCreate()
{
    // Czech is the starting language; the flags change it.
    CurrentLanguage = LanguageCzech;
}

void TForm1::RadioButton1Click()
{
    // Home base and away from base share this view: the derived start label replaces the typed
    // start fields, and the preview is recomputed for the newly selected mode.
    Label3->show();
    ComboBox5->hide();
    ComboBox6->hide();
    UpdatePreview();
}

void TForm1::RadioButton2Click()
{
    RadioButton1Click();
}

void TForm1::RadioButton3Click()
{
    // With positioning, the start is typed into ComboBox5 and ComboBox6, so the derived label is
    // hidden and not recomputed.
    Label3->hide();
    ComboBox5->show();
    ComboBox6->show();
}

void TForm1::ComboBox1Change()
{
    UpdatePreview();
}

void TForm1::ComboBox2Change()
{
    UpdatePreview();
}

// Start of duty derived from the departure; kept as it was while either
// departure field holds no whole number.
void TForm1::UpdatePreview()
{
    const auto hour = ParseWholeNumber(ComboBox1->currentText());
    const auto minute = ParseWholeNumber(ComboBox2->currentText());
    if (!hour || !minute)
        return;
    // ReportTime derives the start for the selected mode. The caption shows hour and minute
    // unpadded, so 7 and 5 read "7 : 5", and the accessible name is refreshed with it.
    const TReportTime start = ReportTime(SelectedStartMode(), *hour, *minute);
    Label3->setCaption(QString::number(start.Hour) + QStringLiteral(" : ") +
                       QString::number(start.Minute));
    SetValueName(Label3, Label1->text(), Label3->text());
}

TStartMode TForm1::SelectedStartMode() const
{
    // Anything but the first two options counts as positioning, so one of the three modes is
    // always returned.
    return RadioButton1->isChecked()   ? smHomeBase
           : RadioButton2->isChecked() ? smAwayFromBase
                                       : smPositioning;
}

void TForm1::CheckBox1Click()
{
    // Shows the second-part fields, their captions and the split notes, and hides the 13-hour note
    // in their place. The end caption and the accessible names are rewritten too, because Label4's
    // text feeds the end fields' names.
    const bool split = CheckBox1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox7, ComboBox8, ComboBox9, ComboBox10,
                                                      Label19, Label20, Label22, Label23})
        w->setVisible(split);
    Label12->setVisible(!split);
    WriteSplitCaption();
    WriteAccessibleNames();
}

void TForm1::WriteSplitCaption()
{
    const bool en = CurrentLanguage == LanguageEnglish;
    if (CheckBox1->isChecked())
        Label4->setCaption(en ? QStringLiteral("End of 1st part of FDP")
                              : QStringLiteral("Konec 1.části Flt Duty"));
    else
        Label4->setCaption(en ? QStringLiteral("End of Flight Duty")
                              : QStringLiteral("Konec Flight Duty"));
}

// Every field is checked, also after one has failed; hidden boxes are not.
bool TForm1::FieldsAreWholeNumbers() const
{
    bool ok = true;
    for (const CompletingComboBox* box :
         {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8,
          ComboBox9, ComboBox10, legs}) {
        if (box->isHidden())
            continue;
        // IsWholeNumber stands left of && so that it is called for every visible box even once ok
        // is false.
        ok = IsWholeNumber(box->currentText()) && ok;
    }
    return ok;
}

TDutyInput TForm1::ReadInput() const
{
    // Called after the check: every visible field holds a whole number.
    // Hidden fields are not read.
    auto value = [](const CompletingComboBox* box) -> std::int32_t {
        // Hidden fields and text that does not parse both read as 0.
        if (box->isHidden())
            return 0;
        return ParseWholeNumber(box->currentText()).value_or(0);
    };
    TDutyInput in;
    in.StartMode = SelectedStartMode();
    in.DepartureHour = value(ComboBox1);
    in.DepartureMinute = value(ComboBox2);
    in.StartHour = value(ComboBox5);
    in.StartMinute = value(ComboBox6);
    in.EndHour = value(ComboBox3);
    in.EndMinute = value(ComboBox4);
    in.Legs = value(legs);
    // A group with no selection reports -1, which is read here as item 0.
    in.Crew = static_cast<TCrewKind>(std::max(0, RadioGroup2->itemIndex()));
    in.PlannedExtension = CheckBox2->isChecked();
    in.UnplannedExtension = CheckBox3->isChecked();
    in.SplitDuty = CheckBox1->isChecked();
    in.SecondDepartureHour = value(ComboBox7);
    in.SecondDepartureMinute = value(ComboBox8);
    in.SecondEndHour = value(ComboBox9);
    in.SecondEndMinute = value(ComboBox10);
    return in;
}

void TForm1::checkClick()
{
    // A single message covers all invalid fields, and nothing in the results changes.
    if (!FieldsAreWholeNumbers()) {
        ShowMessage(this, Text(NoticeText(nkTimesInvalid, CurrentLanguage)));
        return;
    }
    const TDutyInput input = ReadInput();
    // The rest note is shown only with a planned extension and is hidden again otherwise, also
    // after an earlier computation showed it.
    Label24->setVisible(input.PlannedExtension);

    // The explanation carries the very result ComputeDuty returns.
    const TDutyExplanation explanation = ExplainDuty(input);
    const TDutyResult& result = explanation.Result;
    // One message per notice, in the order the result lists them, before any result is shown.
    for (TNoticeKind notice : result.Notices)
        ShowMessage(this, Text(NoticeText(notice, CurrentLanguage)));

    const TResultTexts texts = ResultTexts(result, input.SplitDuty);
    Label7->setCaption(Text(texts.TotalFlightDutyTime));
    Label9->setCaption(Text(texts.TotalDutyTime));
    Label14->setCaption(Text(texts.MaxFlightDuty));
    Label11->setCaption(Text(texts.RestAtHomeBase));
    Label17->setCaption(Text(texts.RestAwayFromBase));

    // After a computation exactly one of tick and cross is visible.
    fajfka->setVisible(result.Legal);
    krizek->setVisible(!result.Legal);
    Label15->setCaption(Text(VerdictText(result, CurrentLanguage)));
    Label15->show();
    // The panel keeps its own copies of input and explanation, which SummaryText reads later.
    explain->showDuty(input, explanation, CurrentLanguage);
    // Runs after the result captions are set, because the value labels' accessible names include
    // their shown text.
    WriteAccessibleNames();

    // Screen readers announce the verdict as it appears.
    Announce(Label15);
}

void TForm1::Npovda1Click()
{
    // exec shows the help window modally and returns when it closes.
    Form2->exec();
}

void TForm1::flag_czClick()
{
    CurrentLanguage = LanguageCzech;
    WriteCaptions();
}

void TForm1::flag_ukClick()
{
    CurrentLanguage = LanguageEnglish;
    WriteCaptions();
}

// Writes every caption of both windows in CurrentLanguage, in the order of
// the caption table, and resets the time fields to their placeholder words.
void TForm1::WriteCaptions()
{
    const bool en = CurrentLanguage == LanguageEnglish;
    auto pick = [en](const char* cz, const char* en_) { return QString::fromUtf8(en ? en_ : cz); };
    RadioButton1->setText(pick("Jsem na domovské bázi", "I am at my home base"));
    RadioButton2->setText(pick("Jsem mimo mou bázi", "I am outside my base"));
    RadioButton3->setText(pick("Route začíná přepravou", "Route beggins by transport"));
    CheckBox1->setText(pick("Dělená letová služba", "Split duty"));
    CheckBox2->setText(pick("Plánované prodloužení FDP", "Planned extension of FDP"));
    CheckBox3->setText(pick("Neplánované prodloužení FDP", "Unplanned extension of FDP"));
    GroupBox1->setTitle(pick("Výsledky", "Results"));
    Label6->setCaption(pick("Celková doba Flight Duty", "Total Flight Duty time"));
    Label8->setCaption(pick("Celková doba Duty", "Total Duty time"));
    Label12->setCaption(pick("Základní maximální délka Flight Duty je 13 hodin.",
                             "Standard maximum length of Flight Duty is 13 hours."));
    Label13->setCaption(pick("Maximální délka Flight Duty pro toto trasování:",
                             "Maximal lenght of Flight Duty for this routing:"));
    Label10->setCaption(
        pick("Po službě musí následovat odpočinek v délce:", "Rest to follow after this duty:"));
    Label16->setCaption(pick("pokud následující let začíná na mé bázi",
                             "if the following duty beggins at my home base"));
    Label18->setCaption(pick("pokud následující let začíná mimo mou bázi",
                             "if the following duty beggins outside my home base"));
    check->setText(pick("Spočítat", "Compute"));
    RadioGroup2->setItemTexts({pick("Základní posádka", "Basic crew"),
                               pick("Zesílená posádka", "Augmented crew"),
                               pick("Zdvojená posádka", "Doubled crew")});
    Label1->setCaption(pick("Počátek (Flight) Duty", "Start of (Flight) Duty"));
    Label2->setCaption(pick("Odlet", "Departure"));
    // This replaces any start preview with the placeholder caption until UpdatePreview runs again.
    Label3->setCaption(pick("hodin : minut", "hours : minutes"));
    // WriteSplitCaption picks the end caption by the split checkbox's current state.
    WriteSplitCaption();
    Label5->setCaption(pick("Počet legů", "Number of legs"));
    // Entered times are gone; writing them raises no change event.
    for (CompletingComboBox* box : {ComboBox1, ComboBox3, ComboBox5, ComboBox7, ComboBox9})
        box->setProgramText(pick("hodin", "hours"));
    for (CompletingComboBox* box : {ComboBox2, ComboBox4, ComboBox6, ComboBox8, ComboBox10})
        box->setProgramText(pick("minut", "minutes"));
    Npovda1->setText(pick("O programu", "About"));
    Label19->setCaption(
        pick("Odlet v druhé části dělené služby", "Departure in the second part of split duty"));
    Label20->setCaption(
        pick("Konec druhé části dělené služby", "End of the second part of split duty"));
    Label21->setCaption(pick("Všechny časy v Local Time letiště odletu",
                             "All times in Local Time of the airport of departure"));
    Label22->setCaption(pick("Maximální délka Flight Duty v rámci dělené služby je 12 hodin.",
                             "Max. lenght of Split Flight Duty is 12 hours."));
    Label23->setCaption(pick(
        "Poznámka: Mezi konec první části a počátek druhé části dělené služby program sám "
        "započítá 2x 30 minut (1 hodinu), které jsou určeny k poletové činnosti a předletové "
        "přípravě.",
        "Note: The programme will automatically count 2x30 min (1 hour) intended for post-flight "
        "and pre-flight activities between first and second part of the split duty."));
    Label24->setCaption(pick(
        "Odpočinky před a po této službě musí být oba dále prodlouženy o 2 hodiny, anebo pouze "
        "odpočinek po této službě prodloužen o 4 hodiny.",
        "Rests before and after this duty must be both prolonged by 2 hours, or the rest after "
        "this duty must be prolonged by 4 hours."));
    copySummary->setText(pick("Kopírovat souhrn", "Copy summary"));
    // The panel rewrites its stored computation in the new language and does nothing before the
    // first one.
    explain->setLanguage(CurrentLanguage);
    // Checked because WriteCaptions already runs during CreateControls, before the constructor
    // creates Form2.
    if (Form2)
        Form2->WriteCaptions(CurrentLanguage);
    // Last, since the names are built from the captions just written.
    WriteAccessibleNames();
}

// What assistive technology reads for each control: the caption it stands
// next to, or what a value is together with the value.
void TForm1::WriteAccessibleNames()
{
    const bool en = CurrentLanguage == LanguageEnglish;
    const QString hour = en ? QStringLiteral("hour") : QStringLiteral("hodina");
    const QString minute = en ? QStringLiteral("minute") : QStringLiteral("minuta");
    const QString dash = QStringLiteral(" \u2013 ");
    // Each hour and minute field takes the caption beside it, e.g. "Departure – hour" and
    // "Departure – minute".
    auto pair = [&](CompletingComboBox* hours, CompletingComboBox* minutes, const QLabel* caption) {
        hours->setAccessibleName(caption->text() + dash + hour);
        minutes->setAccessibleName(caption->text() + dash + minute);
    };
    pair(ComboBox1, ComboBox2, Label2);
    pair(ComboBox3, ComboBox4, Label4);
    pair(ComboBox5, ComboBox6, Label1);
    pair(ComboBox7, ComboBox8, Label19);
    pair(ComboBox9, ComboBox10, Label20);
    ComboBox1->setAccessibleDescription(ComboBox1->toolTip());
    legs->setAccessibleName(Label5->text());

    auto value = [](QLabel* target, const QString& caption, const QLabel* shown) {
        SetValueName(target, caption, shown->text());
    };
    value(Label3, Label1->text(), Label3);
    value(Label7, Label6->text(), Label7);
    value(Label9, Label8->text(), Label9);
    value(Label14, Label13->text(), Label14);
    // chopped(1) drops the last character of Label10, its colon in both languages, before the
    // destination clause is appended.
    value(Label11, Label10->text().chopped(1) + QStringLiteral(" ") + Label16->text(), Label11);
    value(Label17, Label10->text().chopped(1) + QStringLiteral(" ") + Label18->text(), Label17);

    // A result with only Legal set is enough to get each verdict text for the tick and the cross.
    TDutyResult verdict;
    verdict.Legal = true;
    fajfka->setAccessibleName(Text(VerdictText(verdict, CurrentLanguage)));
    verdict.Legal = false;
    krizek->setAccessibleName(Text(VerdictText(verdict, CurrentLanguage)));
    flag_cz->setAccessibleName(en ? QStringLiteral("Czech") : QStringLiteral("Čeština"));
    flag_uk->setAccessibleName(en ? QStringLiteral("English") : QStringLiteral("Angličtina"));
    RadioGroup1->setAccessibleName(en ? QStringLiteral("Start of duty")
                                      : QStringLiteral("Začátek služby"));
    RadioGroup2->setAccessibleName(en ? QStringLiteral("Crew") : QStringLiteral("Posádka"));
    explain->setAccessibleName(en ? QStringLiteral("Why these results")
                                  : QStringLiteral("Proč tyto výsledky"));
}

void TForm1::CopySummary()
{
    const QString text = SummaryText();
    // Before the first computation the text is empty and the clipboard is left as it was.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

QString TForm1::SummaryText() const
{
    // Reads the stored computation, not the fields, so edits made since the last Compute do not
    // enter the summary; the captions are taken in the current language.
    if (!explain->hasDuty())
        return {};
    const TDutyInput& in = *explain->input();
    const TDutyResult& r = explain->explanation()->Result;
    const bool en = CurrentLanguage == LanguageEnglish;
    auto pick = [en](const char* cz, const char* en_) { return QString::fromUtf8(en ? en_ : cz); };
    // A time as typed: hour and minute, the minute with two digits when it
    // is one of a clock's.
    auto typed = [](std::int32_t hour, std::int32_t minute) {
        // Example: 7 and 5 give "7:05"; a minute outside 0 to 59, such as 75, is printed as typed,
        // giving "7:75".
        return QString::number(hour) + QLatin1Char(':') +
               (minute >= 0 && minute < 60
                    ? QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'))
                    : QString::number(minute));
    };
    // The same colon rule as SetValueName: a caption that ends in a colon does not get a second
    // one.
    auto line = [](QStringList& lines, const QString& caption, const QString& value) {
        QString c = caption;
        if (c.endsWith(QLatin1Char(':')))
            c.chop(1);
        lines << c + QStringLiteral(": ") + value;
    };
    const QString yes = pick("ano", "yes"), no = pick("ne", "no");

    QStringList lines{QStringLiteral("Kelvane")};
    // The current caption of the matching start option names the stored mode.
    const QRadioButton* mode = in.StartMode == smHomeBase       ? RadioButton1
                               : in.StartMode == smAwayFromBase ? RadioButton2
                                                                : RadioButton3;
    lines << mode->text();
    if (in.StartMode == smPositioning)
        line(lines, Label1->text(), typed(in.StartHour, in.StartMinute));
    line(lines, Label2->text(), typed(in.DepartureHour, in.DepartureMinute));
    // The end caption follows the stored split flag, not Label4, which follows the checkbox as it
    // is now.
    line(lines,
         in.SplitDuty ? pick("Konec 1.části Flt Duty", "End of 1st part of FDP")
                      : pick("Konec Flight Duty", "End of Flight Duty"),
         typed(in.EndHour, in.EndMinute));
    line(lines, Label5->text(), QString::number(in.Legs));
    // The stored crew is clamped to the three items before its caption is looked up.
    line(lines, pick("Posádka", "Crew"), RadioGroup2->item(std::clamp<int>(in.Crew, 0, 2))->text());
    line(lines, CheckBox2->text(), in.PlannedExtension ? yes : no);
    line(lines, CheckBox3->text(), in.UnplannedExtension ? yes : no);
    line(lines, CheckBox1->text(), in.SplitDuty ? yes : no);
    if (in.SplitDuty) {
        line(lines, Label19->text(), typed(in.SecondDepartureHour, in.SecondDepartureMinute));
        line(lines, Label20->text(), typed(in.SecondEndHour, in.SecondEndMinute));
    }

    const TResultTexts texts = ResultTexts(r, in.SplitDuty);
    lines << QString();
    line(lines, Label6->text(), Text(texts.TotalFlightDutyTime));
    line(lines, Label8->text(), Text(texts.TotalDutyTime));
    line(lines, Label13->text(), Text(texts.MaxFlightDuty));
    line(lines, Label10->text().chopped(1) + QLatin1Char(' ') + Label16->text(),
         Text(texts.RestAtHomeBase));
    line(lines, Label10->text().chopped(1) + QLatin1Char(' ') + Label18->text(),
         Text(texts.RestAwayFromBase));
    lines << Text(VerdictText(r, CurrentLanguage));
    for (TNoticeKind notice : r.Notices)
        lines << QStringLiteral("! ") + Text(NoticeText(notice, CurrentLanguage));
    // Label24 holds the rest note that goes with a planned extension.
    if (in.PlannedExtension)
        lines << Label24->text();

    lines << QString() << pick("Výpočet maximální FDP:", "How the maximum FDP is built:");
    for (const QString& step : explain->buildUpLines())
        lines << QStringLiteral("  ") + step;
    lines << explain->latestLines();
    // Sections are separated by empty lines, and the whole text ends with a newline.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace kelvane
