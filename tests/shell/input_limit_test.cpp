#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "window_fixture.h"

namespace corvala::testing {
namespace {

constexpr int kLimit = 30000;
constexpr int kClear = 1022;
constexpr int kFontPlus = 1072;
constexpr int kSizePlus = 1094;
const QString kRefused = QStringLiteral("The text was not inserted: the input field takes at most 30000 characters.");

// "1+1+...+1" with that many ones.
QString SumOfOnes(int ones) {
    QString formula = QStringLiteral("1");
    for (int i = 1; i < ones; ++i) {
        formula += QStringLiteral("+1");
    }
    return formula;
}

void Paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

bool Unshaped(const QLineEdit* field) { return (field->font().styleStrategy() & QFont::PreferNoShaping) != 0; }

using InputLimitTest = WindowTest;

// The evaluation writes the spaced formula back, twice as long as the paste; the field keeps all of it,
// so a second RETURN computes the same formula again.
TEST_F(InputLimitTest, return_on_a_formula_pasted_at_the_limit_computes_it_and_keeps_its_whole_spaced_form) {
    const QString formula = SumOfOnes(15000);
    ASSERT_EQ(formula.size(), kLimit - 1);
    Paste(InputField(), formula);
    ASSERT_EQ(Input(), formula);
    QTest::keyClick(InputField(), Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("15000"));
    EXPECT_EQ(Input().size(), 4 * 15000 - 3);
    EXPECT_TRUE(Input().endsWith(QStringLiteral("1 + 1")));
    QTest::keyClick(InputField(), Qt::Key_Return);
    EXPECT_EQ(Result(), QStringLiteral("15000"));
    EXPECT_FALSE(LinesOf("list_lb1").join(u'\n').contains(kRefused));
}

TEST_F(InputLimitTest, a_paste_that_would_pass_the_limit_is_refused_whole_and_said_so) {
    QTest::keyClicks(InputField(), QStringLiteral("12"));
    Paste(InputField(), QString(kLimit - 1, u'7'));
    EXPECT_EQ(Input(), QStringLiteral("12"));
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), kRefused);

    InputField()->selectAll();
    Paste(InputField(), QString(kLimit, u'7'));
    EXPECT_EQ(Input(), QString(kLimit, u'7'));
    QTest::keyClick(InputField(), Qt::Key_8);
    EXPECT_EQ(Input(), QString(kLimit, u'7'));
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), kRefused);
    QTest::keyClick(InputField(), Qt::Key_Backspace);
    EXPECT_EQ(Input().size(), kLimit - 1);
}

// What the program wrote beyond the limit stays; the user may shorten it but not lengthen it.
TEST_F(InputLimitTest, a_program_written_text_beyond_the_limit_can_be_shortened_but_not_lengthened) {
    Paste(InputField(), SumOfOnes(15000));
    QTest::keyClick(InputField(), Qt::Key_Return);
    const qsizetype written = Input().size();
    ASSERT_GT(written, kLimit);
    InputField()->home(false);
    QTest::keyClick(InputField(), Qt::Key_Delete);
    EXPECT_EQ(Input().size(), written - 1);
    QTest::keyClick(InputField(), Qt::Key_1);
    EXPECT_EQ(Input().size(), written - 1);
    EXPECT_EQ(LinesOf("list_lb1").last().mid(6), kRefused);
}

// The field lays out and paints a long text without shaping, which costs tens of milliseconds per change
// at this length; a font or size step must not bring the shaping back. A short text keeps its kerning.
TEST_F(InputLimitTest, a_long_text_is_drawn_unshaped_through_font_and_size_steps_and_a_short_one_shaped) {
    QTest::keyClicks(InputField(), QStringLiteral("AVAV"));
    EXPECT_FALSE(Unshaped(InputField()));
    InputField()->selectAll();
    Paste(InputField(), SumOfOnes(15000));
    EXPECT_TRUE(Unshaped(InputField()));
    QTest::keyClick(InputField(), Qt::Key_Return);
    ASSERT_EQ(Result(), QStringLiteral("15000"));
    Click({kFontPlus});
    EXPECT_TRUE(Unshaped(InputField()));
    Click({kSizePlus});
    EXPECT_TRUE(Unshaped(InputField()));
    Click({kClear});
    ASSERT_EQ(Input(), QString());
    EXPECT_FALSE(Unshaped(InputField()));
}

}  // namespace
}  // namespace corvala::testing
