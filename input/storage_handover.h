#pragma once

namespace corvala {

// A restart replaces the calculator's parts with new ones. Before the old parts go, the storage that
// their texts and lists have grown passes to the new parts' empty ones, so that a calculator
// restarted for every line of a batch grows it once rather than on every line. What the new part
// holds is unchanged: an empty text or list stays empty.
template <class Container>
void TakeEmptiedStorage(Container& fresh, Container& old) {
    if (fresh.empty()) {
        old.clear();
        fresh.swap(old);
    }
}

}  // namespace corvala
