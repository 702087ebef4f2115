// The editable time and leg boxes: completion while typing, and when the
// box reports a change made by the user.
#include "platform/CompletingComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Gives "0" to "23" unpadded, so "2" is an item of its own ahead of "20" to "23" in list order;
// the hour rows rely on that to show typing "2" completing to nothing.
QStringList HourItems()
{
    QStringList items;
    for (int hour = 0; hour < 24; ++hour)
        items << QString::number(hour);
    return items;
}

// Gives 12 items, "0" to "55" in steps of 5; index n holds n * 5, so index 2 is "10", 3 is "15", 9
// is "45" and the last is "55", as the arrow and picking tests assume.
QStringList MinuteItems()
{
    QStringList items;
    for (int minute = 0; minute < 60; minute += 5)
        items << QString::number(minute);
    return items;
}

} // namespace

// Each test slot runs between init() and cleanup(), so every test starts with a new window, a box
// holding the minute items and the placeholder "minut", and empty records of changes.
class ComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typing_completes_to_the_first_item_it_begins_data();
    void typing_completes_to_the_first_item_it_begins();
    void backspace_removes_the_selection_or_else_one_character();

    void each_key_that_changes_the_text_raises_one_change_after_completing_data();
    void each_key_that_changes_the_text_raises_one_change_after_completing();
    void every_backspace_raises_a_change_even_on_an_empty_text();
    void keys_that_change_nothing_raise_nothing();
    void arrow_keys_pick_the_neighbouring_item();
    void picking_from_the_list_raises_a_change();
    void enter_adds_no_item();
    void changes_made_by_the_program_raise_nothing();
    void losing_the_focus_raises_nothing();

private:
    // Fills the box with items, selects its placeholder text and types keys.
    void typeInto(const QStringList& items, const QString& keys);

    // Owns box_ and other_ through Qt parenting: resetting it deletes both, which is why cleanup
    // sets the raw pointers back to null.
    std::unique_ptr<QWidget> window_;
    kelvane::CompletingComboBox* box_ = nullptr;
    QLineEdit* other_ = nullptr; // somewhere for the focus to go
    // Counts userChanged() emissions; tests clear it after setup steps so that only the keys or
    // picks under test are counted.
    std::unique_ptr<QSignalSpy> changes_;
    // Filled by the lambda connected in init, so each entry is the text at the moment of the
    // signal; that is how the tests see that completion happened before the change was reported.
    QStringList textsAtChange_; // currentText() each time userChanged() fired
};

void ComboBoxTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(200, 80);
    box_ = new kelvane::CompletingComboBox(window_.get());
    box_->setGeometry(10, 10, 59, 21);
    other_ = new QLineEdit(window_.get());
    other_->setGeometry(10, 40, 59, 21);
    box_->addItems(MinuteItems());
    // Sets the placeholder the way the program does, before the spy exists, so it is not counted
    // in any case.
    box_->setProgramText(QStringLiteral("minut"));

    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    // Key and focus events only behave as for a user once the window is active; a failed QVERIFY
    // returns from init and fails the test.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());

    // The spy and the recording lambda are attached only after the setup above, so nothing init
    // does appears in changes_ or textsAtChange_.
    changes_ = std::make_unique<QSignalSpy>(box_, &kelvane::CompletingComboBox::userChanged);
    textsAtChange_.clear();
    connect(box_, &kelvane::CompletingComboBox::userChanged, this, [this] { textsAtChange_ << box_->currentText(); });
}

void ComboBoxTest::cleanup()
{
    // The spy goes first, while the box it watches still exists; the window then deletes the box
    // and the other edit.
    changes_.reset();
    window_.reset();
    box_ = nullptr;
    other_ = nullptr;
}

void ComboBoxTest::typeInto(const QStringList& items, const QString& keys)
{
    // Clearing and refilling lets one test switch between minute, hour and word items; the count
    // checks later show that neither typing nor Enter adds to these.
    box_->clear();
    box_->addItems(items);
    box_->setProgramText(QStringLiteral("minut"));
    // As when the user tabs into the box: the whole placeholder is selected
    // and the first key replaces it.
    box_->lineEdit()->selectAll();
    // Cleared here rather than only in init because some tests call typeInto twice, and each call
    // must start counting from zero.
    changes_->clear();
    textsAtChange_.clear();
    QTest::keyClicks(box_, keys);
}

// Columns: the items, the keys typed, the expected text and the expected selected tail. Trace of
// "100": "1" completes to "10" with "0" selected; the next "0" replaces that selection, giving
// "10", an item itself, so nothing is selected; the last "0" appends, giving "100".
void ComboBoxTest::typing_completes_to_the_first_item_it_begins_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    const QStringList minutes = MinuteItems();
    const QStringList hours = HourItems();
    QTest::newRow("minute 3 gives 30") << minutes << "3" << "30" << "0";
    QTest::newRow("minute 3 then 5 gives 35") << minutes << "35" << "35" << "";
    QTest::newRow("minute 1 gives 10") << minutes << "1" << "10" << "0";
    QTest::newRow("minute 5 is an item itself") << minutes << "5" << "5" << "";
    QTest::newRow("minute 5 then 5 gives 55") << minutes << "55" << "55" << "";
    QTest::newRow("minute 7 begins no item") << minutes << "7" << "7" << "";
    QTest::newRow("minute 3 then 7 replaces the 0") << minutes << "37" << "37" << "";
    QTest::newRow("minute 1 then 0 then 0") << minutes << "100" << "100" << "";
    QTest::newRow("hour 2 is an item itself") << hours << "2" << "2" << "";
    QTest::newRow("hour 2 then 3 gives 23") << hours << "23" << "23" << "";
    QTest::newRow("hour 2 then 4 begins no item") << hours << "24" << "24" << "";
    QTest::newRow("letters") << minutes << "ab" << "ab" << "";

    // Case is ignored when looking up, the item's own spelling is kept.
    const QStringList words{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Bravo"), QStringLiteral("BETAMAX")};
    // The lookup ignores case but the text takes the item's spelling: "a" becomes "Alpha"; "B"
    // finds "beta" before "Bravo" only because it comes first in the list.
    QTest::newRow("lower case finds capital") << words << "a" << "Alpha" << "lpha";
    QTest::newRow("first match in list order") << words << "B" << "beta" << "eta";
    QTest::newRow("second letter moves on") << words << "br" << "Bravo" << "avo";
    QTest::newRow("longer typed text") << words << "betam" << "BETAMAX" << "AX";
}

void ComboBoxTest::typing_completes_to_the_first_item_it_begins()
{
    QFETCH(QStringList, items);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    typeInto(items, keys);

    QCOMPARE(box_->currentText(), text);
    QCOMPARE(box_->lineEdit()->selectedText(), selected);
    // The completed part must sit at the end: for "BETAMAX" with "AX" selected the selection
    // starts at 7 - 2 = 5.
    if (!selected.isEmpty()) // the completed remainder is the tail
        QCOMPARE(box_->lineEdit()->selectionStart(), text.size() - selected.size());
    // Completion only fills the edit text; the item list keeps its size.
    QCOMPARE(box_->count(), items.size());
}

void ComboBoxTest::backspace_removes_the_selection_or_else_one_character()
{
    typeInto(MinuteItems(), QStringLiteral("3"));
    QCOMPARE(box_->currentText(), QStringLiteral("30"));

    QTest::keyClick(box_, Qt::Key_Backspace); // the selected "0"
    QCOMPARE(box_->currentText(), QStringLiteral("3"));
    // The selection is gone after the first press, so this press deletes one character before the
    // caret.
    QTest::keyClick(box_, Qt::Key_Backspace); // the "3" before the caret
    QCOMPARE(box_->currentText(), QString());

    // Typing after a Backspace completes again.
    QTest::keyClicks(box_, QStringLiteral("4"));
    // The box is empty, so this behaves like the first key of typeInto and completes to the first
    // item beginning with "4".
    QCOMPARE(box_->currentText(), QStringLiteral("40"));
    QCOMPARE(box_->lineEdit()->selectedText(), QStringLiteral("0"));
}

// Each expected list holds currentText() at each userChanged(), one per key. For "37": "3" reports
// the completed "30", then "7" replaces the selected "0" and reports "37".
void ComboBoxTest::each_key_that_changes_the_text_raises_one_change_after_completing_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("textsAtChange");

    QTest::newRow("completion then completion") << MinuteItems() << "35" << QStringList{"30", "35"};
    QTest::newRow("no completion") << MinuteItems() << "7" << QStringList{"7"};
    QTest::newRow("completion then none") << MinuteItems() << "37" << QStringList{"30", "37"};
    QTest::newRow("hour item then completion") << HourItems() << "23" << QStringList{"2", "23"};
}

void ComboBoxTest::each_key_that_changes_the_text_raises_one_change_after_completing()
{
    QFETCH(QStringList, items);
    QFETCH(QString, keys);
    QFETCH(QStringList, textsAtChange);

    typeInto(items, keys);
    // One change per key, and the handler already sees the completed text.
    QCOMPARE(textsAtChange_, textsAtChange);
}

void ComboBoxTest::every_backspace_raises_a_change_even_on_an_empty_text()
{
    typeInto(MinuteItems(), QStringLiteral("1"));
    // One key, one change, and it already carries the completed "10" rather than the typed "1".
    QCOMPARE(textsAtChange_, QStringList{QStringLiteral("10")});

    for (int press = 0; press < 4; ++press)
        QTest::keyClick(box_, Qt::Key_Backspace);

    // "10" -> "1" -> "" -> "" -> "": four presses, four changes.
    const QStringList expected{
        QStringLiteral("10"), QStringLiteral("1"), QString(), QString(), QString()};
    QCOMPARE(textsAtChange_, expected);
}

void ComboBoxTest::keys_that_change_nothing_raise_nothing()
{
    typeInto(MinuteItems(), QStringLiteral("35"));
    // Drops the two changes raised while typing "35", so only the keys below are judged.
    changes_->clear();

    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Shift,
             Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(box_, key);
    QTest::keyClick(box_, Qt::Key_C, Qt::ControlModifier); // copy

    // Moving the caret, Shift, Escape, Return, Tab and copying leave the text at "35" and must
    // emit nothing.
    QCOMPARE(changes_->count(), 0);
    QCOMPARE(box_->currentText(), QStringLiteral("35"));
}

void ComboBoxTest::arrow_keys_pick_the_neighbouring_item()
{
    box_->setCurrentIndex(2); // "10", set by the program
    QCOMPARE(box_->currentText(), QStringLiteral("10"));
    // Setting the index from the program raises no change, unlike the arrow keys below.
    QCOMPARE(changes_->count(), 0);

    // From index 2 ("10"): Down gives "15", Down "20", Up "15" again, one change each.
    QTest::keyClick(box_, Qt::Key_Down);
    QTest::keyClick(box_, Qt::Key_Down);
    QTest::keyClick(box_, Qt::Key_Up);
    QCOMPARE(textsAtChange_, (QStringList{QStringLiteral("15"), QStringLiteral("20"), QStringLiteral("15")}));

    // After typing, the arrows go on from the completed item.
    typeInto(MinuteItems(), QStringLiteral("3"));
    // Typing "3" left the box on "30", so Down moves to the next item, "35".
    QTest::keyClick(box_, Qt::Key_Down);
    QCOMPARE(box_->currentText(), QStringLiteral("35"));
    QCOMPARE(textsAtChange_, (QStringList{QStringLiteral("30"), QStringLiteral("35")}));

    // Past the end of the list the text stays, and so nothing changes.
    box_->setCurrentIndex(box_->count() - 1);
    changes_->clear();
    QTest::keyClick(box_, Qt::Key_Down);
    QCOMPARE(box_->currentText(), QStringLiteral("55"));
    QCOMPARE(changes_->count(), 0);
}

void ComboBoxTest::picking_from_the_list_raises_a_change()
{
    box_->showPopup();
    QAbstractItemView* view = box_->view();
    QTRY_VERIFY(view->isVisible());
    // The list ignores a release that comes right after it opens (the end of
    // the click that opened it).
    QTest::qWait(QApplication::doubleClickInterval() + 50);

    const QModelIndex item = view->model()->index(9, 0); // "45"
    // Scrolling first makes sure the item's rectangle lies inside the viewport, where the click
    // below lands.
    view->scrollTo(item);
    const QPoint at = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);

    // Polled with QTRY because the pick is delivered while the popup closes, not within mouseClick
    // itself.
    QTRY_COMPARE(textsAtChange_, QStringList{QStringLiteral("45")});
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box_->count(), 12);

    // Picking by keyboard in the open list works the same way.
    box_->showPopup();
    QTRY_VERIFY(view->isVisible());
    // Index 3 of the minute items, so Return picks "15" and the record grows to two entries.
    view->setCurrentIndex(view->model()->index(3, 0)); // "15"
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_COMPARE(textsAtChange_, (QStringList{QStringLiteral("45"), QStringLiteral("15")}));
}

void ComboBoxTest::enter_adds_no_item()
{
    typeInto(MinuteItems(), QStringLiteral("7"));
    // An editable QComboBox normally adds a typed text as a new item on Return; the count of 12
    // and findText giving -1 show that this box does not.
    QTest::keyClick(box_, Qt::Key_Return);
    QCOMPARE(box_->count(), 12);
    QCOMPARE(box_->findText(QStringLiteral("7")), -1);
    QCOMPARE(box_->currentText(), QStringLiteral("7"));

    // Enter takes the completed text as it stands, and is no change itself.
    typeInto(MinuteItems(), QStringLiteral("3"));
    QTest::keyClick(box_, Qt::Key_Enter);
    QCOMPARE(box_->count(), 12);
    QCOMPARE(box_->currentText(), QStringLiteral("30"));
    // Only the typing of "3" appears; the Enter press added nothing to the record.
    QCOMPARE(textsAtChange_, QStringList{QStringLiteral("30")});
}

void ComboBoxTest::changes_made_by_the_program_raise_nothing()
{
    // Every call below changes the text, the index or the items from the program, and not one of
    // them may emit userChanged().
    box_->setProgramText(QStringLiteral("hodin"));
    QCOMPARE(box_->currentText(), QStringLiteral("hodin"));
    box_->setProgramText(QStringLiteral("30"));
    box_->setEditText(QStringLiteral("x"));
    box_->setCurrentIndex(4);
    box_->setCurrentText(QStringLiteral("55"));
    box_->clear();
    box_->addItems(HourItems());
    box_->setProgramText(QStringLiteral("minut"));

    QCOMPARE(changes_->count(), 0);
}

void ComboBoxTest::losing_the_focus_raises_nothing()
{
    // Hour box: "1" then "2" gives item "12"; Backspace leaves "1", which is
    // another item. QComboBox selects that item when the focus leaves; the
    // text does not change, so neither may the handlers run.
    typeInto(HourItems(), QStringLiteral("12"));
    QTest::keyClick(box_, Qt::Key_Backspace);
    QCOMPARE(box_->currentText(), QStringLiteral("1"));
    changes_->clear();

    // The focus leaves, comes back and leaves again, so each direction of the focus change is
    // tried.
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());
    box_->setFocus();
    QTRY_VERIFY(box_->hasFocus());
    other_->setFocus();
    QTRY_VERIFY(other_->hasFocus());

    QCOMPARE(box_->currentText(), QStringLiteral("1"));
    QCOMPARE(changes_->count(), 0);
}

// Creates the application and runs every private slot as a test, each wrapped in init() and
// cleanup().
QTEST_MAIN(ComboBoxTest)
#include "tst_combobox.moc"
