#include <gtest/gtest.h>

#include <vector>

#include "input/field_access.h"
#include "platform/headless.h"

namespace corvala::testing {
namespace {

// The change handler of a program write may write the field again. The first write hands the field
// its converted text by reference; the second conversion, of a much longer text, grows the storage
// that reference points into. The field must have taken the first text before it notifies.
TEST(FieldAccess, a_write_from_the_change_handler_of_a_write_leaves_both_texts_whole) {
    struct RewritingHandler final : InputField::Listener {
        HeadlessInputField* field = nullptr;
        FieldAccess* access = nullptr;
        Text nested;
        std::vector<Text> seen;
        void InputFieldChanged() override {
            seen.push_back(field->text());
            if (seen.size() == 1) {
                access->Write(nested);
            }
        }
        void InputFieldRefused() override {}
    };
    HeadlessInputField field;
    FieldAccess access(field);
    RewritingHandler handler;
    handler.field = &field;
    handler.access = &access;
    for (int i = 0; i < 60; ++i) {
        handler.nested += u"2 xor ~3 + ";
    }
    handler.nested += u"1";
    field.SetListener(&handler);

    access.Write(u"~1 + 0.5 aSIN");

    Text nestedShown;
    for (int i = 0; i < 60; ++i) {
        nestedShown += u"2 XOR -3 + ";
    }
    nestedShown += u"1";
    ASSERT_EQ(handler.seen.size(), 2u);
    EXPECT_EQ(handler.seen[0], u"-1 + 0.5 asin");
    EXPECT_EQ(handler.seen[1], nestedShown);
    EXPECT_EQ(field.text(), nestedShown);
    field.SetListener(nullptr);
}

}  // namespace
}  // namespace corvala::testing
