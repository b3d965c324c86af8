#pragma once

#include "engine/text.h"

// The evaluator finds operands by the blanks around them; the normaliser gives any typed formula that
// shape: one blank before every function and conversion, one around every operator, sign minuses as ~.
namespace corvala {

// Takes a formula in internal name forms; never fails.
Text NormaliseFormula(TextView formula);

// Takes a text spaced by NormaliseFormula and turns every minus that is a sign into ~.
Text MarkSigns(TextView spaced);

}  // namespace corvala
