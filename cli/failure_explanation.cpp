#include "cli/failure_explanation.h"

#include "results/language.h"

namespace corvala::cli {

namespace {

// The window shows an empty result field here and says nothing; a terminal user needs to hear it.
constexpr BilingualText kNothingComputed{u"Nothing was computed: the formula holds no operation.",
                                         u"Es wurde nichts berechnet: Die Formel enthält keine Rechenoperation."};

}  // namespace

Text FailureExplanation(const Calculator& calculator) {
    if (calculator.parseMode() == ParseMode::Error) {
        return calculator.errorExplanation();
    }
    if (calculator.ResultText().empty()) {
        return Text(kNothingComputed.In(calculator.language()));
    }
    return {};
}

}  // namespace corvala::cli
