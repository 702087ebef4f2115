// The picture control and the self-sizing label.
#include "platform/AutoSizeLabel.h"
#include "platform/PictureBox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A picture whose every pixel tells where it is, so a shifted or scaled
// drawing cannot pass for the right one.
QImage CoordinatePicture(int width, int height)
{
    // Red is 5x and green is 9y, so in the largest picture used (41 x 27) they reach 200 and 234.
    // Each pixel of the test pictures stays distinct, and none matches the backdrop.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(5 * x, 9 * y, 200));
    }
    return picture;
}

// Its blue of 10 can never equal the blue of 200 that every picture pixel has.
const QColor kBackdrop(10, 250, 10);

// A parent with a plain colour, so what a child does not paint shows.
std::unique_ptr<QWidget> Backdrop(QSize size)
{
    auto parent = std::make_unique<QWidget>();
    parent->resize(size);
    QPalette palette = parent->palette();
    palette.setColor(QPalette::Window, kBackdrop);
    parent->setPalette(palette);
    // Without auto-fill, grab() would not paint the palette colour, and areas a child leaves
    // unpainted would not show as the backdrop.
    parent->setAutoFillBackground(true);
    return parent;
}

// The last row of `image` with a pixel unlike its top-left one, or -1.
int LastInkedRow(const QImage& image)
{
    // The top-left pixel is taken as the background colour, so the label must have no ink in that
    // corner.
    const QRgb paper = image.pixel(0, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper)
                return y;
        }
    }
    return -1;
}

// The size Qt gives an ordinary label to show `text` whole in `font`: at
// `wrapWidth` wide when it is given, on one line otherwise.
QSize LabelSizeFor(const QString& text, const QFont& font, int wrapWidth = 0)
{
    QLabel reference;
    reference.setTextFormat(Qt::PlainText);
    reference.setFont(font);
    reference.setText(text);
    // A wrap width of 0 means one line, so the label's own sizeHint is the reference.
    if (wrapWidth == 0)
        return reference.sizeHint();
    reference.setWordWrap(true);
    // heightForWidth only lays the text out over several lines once word wrap is on.
    return {wrapWidth, reference.heightForWidth(wrapWidth)};
}

// This text is long enough to need at least three lines at the 284-pixel wrap width used below.
const QString kNote = QStringLiteral(
    "Poznámka: Mezi konec první části a počátek druhé části dělené služby program sám započítá "
    "2x 30 minut (1 hodinu), které jsou určeny k poletové činnosti a předletové přípravě.");

} // namespace

// Test class for kelvane::PictureBox drawing and clicks, and for kelvane::AutoSizeLabel sizing
// after caption, font and wrap-width changes.
class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void picture_is_drawn_unscaled_from_the_top_left_and_clipped_data();
    void picture_is_drawn_unscaled_from_the_top_left_and_clipped();
    void empty_picture_draws_nothing();
    void click_is_a_left_release_inside_data();
    void click_is_a_left_release_inside();

    void single_line_label_takes_the_size_of_its_text();
    void label_follows_a_font_change();
    void wrapped_label_keeps_its_width_and_grows_in_height();
};

void WidgetsTest::picture_is_drawn_unscaled_from_the_top_left_and_clipped_data()
{
    QTest::addColumn<QSize>("control");
    QTest::addColumn<QSize>("picture");
    // The flags and the tick: pictures a little larger or smaller than their control.
    QTest::newRow("picture larger") << QSize(39, 25) << QSize(41, 27);
    QTest::newRow("picture smaller") << QSize(25, 25) << QSize(24, 24);
    QTest::newRow("same size") << QSize(30, 20) << QSize(30, 20);
}

void WidgetsTest::picture_is_drawn_unscaled_from_the_top_left_and_clipped()
{
    QFETCH(QSize, control);
    QFETCH(QSize, picture);

    // The parent owns the box through the Qt parent link, so the box is deleted along with the
    // parent.
    auto parent = Backdrop(QSize(100, 100));
    auto* box = new kelvane::PictureBox(parent.get());
    box->setGeometry(QRect(QPoint(20, 30), control));
    const QImage image = CoordinatePicture(picture.width(), picture.height());
    box->setPicture(image);

    // grab() may return another pixel format, so the shot is converted to match the RGB32 values
    // of the picture.
    const QImage shot = parent->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Shot coordinates are turned into the box's own coordinates, since the box sits at
            // (20, 30).
            const QPoint local(x - 20, y - 30);
            const bool inControl = box->rect().contains(local);
            const bool inPicture = image.rect().contains(local);
            // Only the part inside both the control and the picture shows picture pixels, unscaled
            // from the top left. With a 24 x 24 picture in a 25 x 25 box, local column 24 must
            // show the backdrop.
            const QRgb expected = inControl && inPicture ? image.pixel(local) : kBackdrop.rgb();
            if (shot.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 of the control is %3, expected %4")
                                     .arg(local.x())
                                     .arg(local.y())
                                     .arg(shot.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
}

void WidgetsTest::empty_picture_draws_nothing()
{
    auto parent = Backdrop(QSize(60, 60));
    auto* box = new kelvane::PictureBox(parent.get());
    box->setGeometry(10, 10, 25, 25);
    box->setPicture(CoordinatePicture(25, 25));
    // Setting a null image afterwards must wipe out the picture that was drawn before.
    box->setPicture(QImage());

    const QImage shot = parent->grab().toImage();
    // These are the top-left corner, the middle and the bottom-right corner of the 25 x 25 box
    // placed at (10, 10).
    for (const QPoint at : {QPoint(10, 10), QPoint(22, 22), QPoint(34, 34)})
        QCOMPARE(QColor(shot.pixel(at)), kBackdrop);
}

void WidgetsTest::click_is_a_left_release_inside_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");

    QTest::newRow("left click inside") << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(5, 5) << 1;
    QTest::newRow("left click at the far corner") << int(Qt::LeftButton) << QPoint(38, 24) << QPoint(38, 24) << 1;
    // A press and release at different points still count as a click while both lie inside the
    // box.
    QTest::newRow("released elsewhere inside") << int(Qt::LeftButton) << QPoint(2, 2) << QPoint(30, 20) << 1;
    QTest::newRow("released outside") << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(60, 5) << 0;
    // The box is 39 wide, so x = 39 is the first column outside it.
    QTest::newRow("released just past the edge") << int(Qt::LeftButton) << QPoint(5, 5) << QPoint(39, 5) << 0;
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(5, 5) << QPoint(5, 5) << 0;
    QTest::newRow("middle button") << int(Qt::MiddleButton) << QPoint(5, 5) << QPoint(5, 5) << 0;
}

void WidgetsTest::click_is_a_left_release_inside()
{
    QFETCH(int, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);

    auto parent = Backdrop(QSize(120, 60));
    auto* box = new kelvane::PictureBox(parent.get());
    box->setGeometry(10, 10, 39, 25);
    box->setPicture(CoordinatePicture(41, 27));
    parent->show();
    // The window must be shown and exposed before the simulated mouse events reach the box.
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));

    QSignalSpy clicked(box, &kelvane::PictureBox::clicked);
    const auto which = static_cast<Qt::MouseButton>(button);
    QTest::mousePress(box, which, {}, pressAt);
    // The press alone never emits clicked. Only the release decides whether a click happened.
    QCOMPARE(clicked.count(), 0); // not on the press
    QTest::mouseRelease(box, which, {}, releaseAt);
    QCOMPARE(clicked.count(), clicks);
}

void WidgetsTest::single_line_label_takes_the_size_of_its_text()
{
    auto parent = Backdrop(QSize(400, 100));
    auto* label = new kelvane::AutoSizeLabel(parent.get());
    label->move(16, 32);
    const QFontMetrics metrics(label->font());

    // The result labels start as "???" and then take shorter or longer texts.
    for (const QString& text : {QStringLiteral("???"), QStringLiteral("13 : 0"), QStringLiteral("9 : 30"),
             QStringLiteral("Celková doba Flight Duty"), QStringLiteral("1")}) {
        // Each caption resizes the label to its text without moving it, whether the new text is
        // shorter or longer.
        label->setCaption(text);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), QPoint(16, 32));
        QCOMPARE(label->size(), LabelSizeFor(text, label->font()));
        // A single line is exactly one font height tall.
        QCOMPARE(label->height(), metrics.height());
    }

    // An empty caption keeps one line's height.
    label->setCaption(QString());
    QCOMPARE(label->height(), metrics.height());
    // An empty caption must not collapse the label to zero height. Its width is capped at one
    // space's advance.
    QVERIFY(label->width() <= metrics.horizontalAdvance(u' '));
}

void WidgetsTest::label_follows_a_font_change()
{
    auto parent = Backdrop(QSize(600, 100));
    auto* label = new kelvane::AutoSizeLabel(parent.get());
    label->move(72, 456);
    const QString verdict = QStringLiteral("Let je možné vykonat");
    label->setCaption(verdict);
    const QSize plain = label->size();

    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(true);
    font.setPixelSize(15);
    // Changing the font alone, with no new caption, must make the label measure itself again.
    label->setFont(font);

    QCOMPARE(label->size(), LabelSizeFor(verdict, font));
    QVERIFY(label->width() > plain.width());
    QVERIFY(label->height() > plain.height());
    QCOMPARE(label->pos(), QPoint(72, 456));
}

void WidgetsTest::wrapped_label_keeps_its_width_and_grows_in_height()
{
    auto parent = Backdrop(QSize(400, 300));
    auto* label = new kelvane::AutoSizeLabel(parent.get());
    label->move(16, 40);
    // From here on the width is fixed at 284, and only the height follows the text.
    label->setWrapWidth(284);
    const int lineSpacing = QFontMetrics(label->font()).lineSpacing();

    label->setCaption(QStringLiteral("Krátká poznámka."));
    QCOMPARE(label->width(), 284);
    // A short text at the fixed width still takes one line's height, not more.
    QCOMPARE(label->height(), QFontMetrics(label->font()).height());

    label->setCaption(kNote);
    QCOMPARE(label->size(), LabelSizeFor(kNote, label->font(), 284));
    QCOMPARE(label->pos(), QPoint(16, 40));
    // The label must be at least three lines tall for the long note.
    QVERIFY2(label->height() >= 3 * lineSpacing, qPrintable(QString::number(label->height())));

    // The label draws the text the way it measured it: the last line is
    // inside the label, in its bottom line.
    const QImage shot = label->grab().toImage();
    const int lastInked = LastInkedRow(shot);
    // Ink below height minus lineSpacing means the last line sits in the bottom line. Measuring
    // and drawing the text differently would clip that line or leave a blank one.
    QVERIFY2(lastInked > label->height() - lineSpacing, qPrintable(QString::number(lastInked)));
    const int height = label->height();

    // A shorter text shrinks it again; the width stays.
    label->setCaption(QStringLiteral("Odpočinky před a po této službě musí být oba dále prodlouženy."));
    QCOMPARE(label->width(), 284);
    // The height drops for the shorter text but stays at two lines or more.
    QVERIFY(label->height() < height);
    QVERIFY(label->height() >= 2 * lineSpacing);

    // Back to one line without a wrap width.
    label->setWrapWidth(0);
    QCOMPARE(label->height(), QFontMetrics(label->font()).height());
    QVERIFY(label->width() > 284);
}

// QTEST_MAIN creates a QApplication, which the widgets and grab() need.
QTEST_MAIN(WidgetsTest)
#include "tst_widgets.moc"
