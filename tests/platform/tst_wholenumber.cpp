// The whole-number check that every time and leg field passes before the
// duty is computed.
#include "platform/WholeNumber.h"

#include <QTest>

#include <cstdint>
#include <optional>

// Test class for kelvane::ParseWholeNumber and kelvane::IsWholeNumber. The table rows are the
// accepted and refused texts, and a separate loop feeds digit runs long enough to overflow any
// fixed-width accumulator.
class WholeNumberTest : public QObject {
    Q_OBJECT

private slots:
    void parses_exactly_the_decimal_whole_numbers_data();
    void parses_exactly_the_decimal_whole_numbers();
    void never_overflows_on_long_digit_runs();
};

using Expected = std::optional<std::int32_t>;
// Without this declaration QTest cannot store std::optional<std::int32_t> in a data column, and
// the addColumn<Expected> call below would not compile.
Q_DECLARE_METATYPE(Expected)

void WholeNumberTest::parses_exactly_the_decimal_whole_numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Expected>("expected");
    // A default-constructed optional is empty, and an empty optional is what every refused text
    // must give.
    const Expected refused;

    // Accepted forms.
    QTest::newRow("plain") << "12" << Expected(12);
    QTest::newRow("zero") << "0" << Expected(0);
    // Blanks are accepted only in front of the number. The rows below refuse them after it, inside
    // it, or between the sign and the digits.
    QTest::newRow("leading spaces") << "   12" << Expected(12);
    QTest::newRow("one leading space") << " 12" << Expected(12);
    QTest::newRow("plus sign") << "+7" << Expected(7);
    QTest::newRow("minus zero") << "-0" << Expected(0);
    QTest::newRow("negative") << "-45" << Expected(-45);
    QTest::newRow("space before sign") << "  -5" << Expected(-5);
    QTest::newRow("leading zeros") << "007" << Expected(7);
    // Forty zeros then 12, 42 characters in all, still give 12, so leading zeros must not count
    // towards any digit limit.
    QTest::newRow("many leading zeros") << QString(40, u'0') + QStringLiteral("12") << Expected(12);
    QTest::newRow("largest") << "2147483647" << Expected(2147483647);
    // The range is asymmetric: -2147483648 is accepted while its positive counterpart 2147483648
    // is refused further down.
    QTest::newRow("smallest") << "-2147483648" << Expected(INT32_MIN);
    QTest::newRow("largest with plus") << "+2147483647" << Expected(2147483647);

    // Nothing to read.
    QTest::newRow("empty") << "" << refused;
    QTest::newRow("blanks only") << "   " << refused;
    QTest::newRow("lone plus") << "+" << refused;
    QTest::newRow("lone minus") << "-" << refused;
    QTest::newRow("blanks and sign") << "  -" << refused;
    // Placeholder words that a field may still hold are refused like any other letters.
    QTest::newRow("placeholder hour") << "hodin" << refused;
    QTest::newRow("placeholder minute") << "minut" << refused;

    // Something besides the number.
    QTest::newRow("letter after") << "12a" << refused;
    QTest::newRow("blank inside") << "1 2" << refused;
    QTest::newRow("trailing blank") << "12 " << refused;
    QTest::newRow("blanks both sides") << " 12 " << refused;
    QTest::newRow("blank after sign") << "- 5" << refused;
    QTest::newRow("sign after") << "5-" << refused;
    QTest::newRow("two signs") << "+-1" << refused;
    QTest::newRow("double minus") << "--1" << refused;
    // Only the plain space counts as a leading blank. Tab, newline and the no-break space are
    // refused.
    QTest::newRow("leading tab") << "\t5" << refused;
    QTest::newRow("leading newline") << "\n5" << refused;
    QTest::newRow("trailing newline") << "5\n" << refused;
    QTest::newRow("no-break space") << u"\u00A05"_qs << refused;
    QTest::newRow("decimal point") << "1.0" << refused;
    QTest::newRow("decimal comma") << "1,0" << refused;
    QTest::newRow("exponent") << "1e3" << refused;
    QTest::newRow("time with colon") << "6:30" << refused;
    // The explicit length of 3 keeps the NUL inside the string. A parser that stopped at the NUL
    // would read only "1" and accept it.
    QTest::newRow("embedded NUL") << QString::fromUtf16(u"1\u00002", 3) << refused;
    // Only ASCII 0 to 9 are digits here, although Unicode classes these characters as decimal
    // digits too.
    QTest::newRow("fullwidth digits") << u"\uFF11\uFF12"_qs << refused;
    QTest::newRow("Arabic-Indic digits") << u"\u0661\u0662"_qs << refused;

    // Hexadecimal forms: a slip in a time field, never a number.
    QTest::newRow("dollar hex") << "$10" << refused;
    QTest::newRow("x hex") << "x1" << refused;
    QTest::newRow("X hex") << "X1" << refused;
    // The text starts with a valid digit 0, but the x after it makes the whole text refused.
    QTest::newRow("0x hex") << "0x1F" << refused;
    QTest::newRow("0X hex") << "0X1F" << refused;
    QTest::newRow("negative hex") << "-$10" << refused;
    QTest::newRow("lone dollar") << "$" << refused;
    QTest::newRow("lone 0x") << "0x" << refused;

    // Out of 32 bits.
    QTest::newRow("one above largest") << "2147483648" << refused;
    QTest::newRow("one below smallest") << "-2147483649" << refused;
    // This has ten digits, the same count as the largest value, so a check on digit count alone
    // cannot refuse it.
    QTest::newRow("ten digits far above") << "9999999999" << refused;
}

void WholeNumberTest::parses_exactly_the_decimal_whole_numbers()
{
    QFETCH(QString, text);
    QFETCH(Expected, expected);

    const Expected parsed = kelvane::ParseWholeNumber(text);
    // Presence is compared first so that *parsed is only dereferenced when a value is expected.
    // IsWholeNumber must then agree with it.
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected)
        QCOMPARE(*parsed, *expected);
    QCOMPARE(kelvane::IsWholeNumber(text), expected.has_value());
}

void WholeNumberTest::never_overflows_on_long_digit_runs()
{
    // Runs of digits far beyond 64 bits: a parser that only checks the
    // range at the end wraps around and may land inside it (built with
    // -fsanitize=undefined, a signed overflow also stops the test).
    for (const char16_t digit : {u'1', u'9'}) {
        // A length of 11 is one digit past the 10 of a 32-bit value, and 19 to 21 straddle the 20
        // digits of the 64-bit maximum.
        for (const qsizetype length : {11, 19, 20, 21, 100, 100000}) {
            const QString digits(length, QChar(digit));
            QVERIFY2(!kelvane::ParseWholeNumber(digits), qPrintable(digits.left(30)));
            // The same runs are checked with a minus sign, so the negative side is covered as
            // well.
            QVERIFY2(!kelvane::ParseWholeNumber(u'-' + digits), qPrintable(digits.left(30)));
        }
    }
    // 2^64 + 5 wraps to 5 in 64-bit arithmetic.
    QVERIFY(!kelvane::ParseWholeNumber(u"18446744073709551621"));
}

// No QApplication is created, since the parser needs no event loop or widgets.
QTEST_APPLESS_MAIN(WholeNumberTest)
#include "tst_wholenumber.moc"
