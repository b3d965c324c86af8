#pragma once

#include "engine/text.h"
#include "engine/vocabulary.h"
#include "results/catalogue.h"
#include "results/line_log.h"

namespace corvala {

// The 500-dash line that separates calculations in LB2 and list dumps in LB1.
inline const Text kSeparatorLine(500, u'-');

enum class LogList { LB1, LB2 };

// LB1 takes notices, hints and errors; LB2 the history of calculations in display forms.
class MessageLog {
public:
    explicit MessageLog(const Catalogue& catalogue) : catalogue_(catalogue) {}

    void AppendToLB1(TextView text) { lb1.AppendNumbered(text); }
    // The engine's internal name forms and sign markers are shown as the user types them.
    void AppendToLB2(TextView text) { lb2.AppendNumbered(text, WriteDisplayForms); }
    // A line that holds no internal form, such as the separator, is copied as it stands.
    void AppendDisplayLineToLB2(TextView text) { lb2.AppendNumbered(text); }
    void AppendSeparatorToLB2() { AppendDisplayLineToLB2(kSeparatorLine); }

    // The click notice of a button or command, in the current language.
    void AppendClickNotice(TextView quotedName) { AppendToLB1(catalogue_.ClickNotice(quotedName)); }

    LineLog lb1;
    LineLog lb2;

private:
    const Catalogue& catalogue_;
};

}  // namespace corvala
