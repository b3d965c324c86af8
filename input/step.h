#pragma once

namespace corvala {

// The direction of the stepping buttons: prec-/prec+, font-/font+, size-/size+.
enum class Step { Down, Up };

}  // namespace corvala
