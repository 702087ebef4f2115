// The main window on a screen scaled to 200 %: the layout keeps its logical
// places and the pictures are drawn from their double-size versions, pixel
// for pixel, with no scaling blur.

#include "platform/JpegImage.h"
#include "platform/PictureBox.h"
#include "resources/Pictures.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QtTest>

using namespace kelvane;

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void layout_keeps_its_places()
    {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.devicePixelRatio(), 2.0);
        QCOMPARE(form.centralWidget()->size(), QSize(889, 492));
        QCOMPARE(form.findChild<QWidget*>("check")->geometry(), QRect(768, 400, 83, 25));
    }

    void pictures_are_drawn_unscaled_at_double_size_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Picture>("picture");
        QTest::newRow("Czech flag") << QStringLiteral("flag_cz") << Picture::FlagCz;
        QTest::newRow("UK flag") << QStringLiteral("flag_uk") << Picture::FlagUk;
        QTest::newRow("logo") << QStringLiteral("logo") << Picture::Logo;
    }

    void pictures_are_drawn_unscaled_at_double_size()
    {
        QFETCH(QString, name);
        QFETCH(Picture, picture);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* box = form.findChild<PictureBox*>(name);
        QVERIFY(box);
        const QImage expected = DecodeJpeg(PictureBytes(picture, 2));
        QCOMPARE(box->picture().size(), expected.size());
        QCOMPARE(box->picture().devicePixelRatio(), 2.0);

        // What the control paints, in device pixels, is the double-size
        // picture itself (clipped to the control).
        const QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB888);
        QCOMPARE(painted.size(), box->size() * 2);
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != expected.pixel(x, y))
                    ++differing;
        QCOMPARE(differing, 0);
    }
};

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
