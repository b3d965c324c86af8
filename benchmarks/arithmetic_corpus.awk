# Random plain arithmetic, one formula per line: 1-3 digit numbers with + - * and brackets nested two
# deep. The same seed and count give the same formulas: awk -v seed=13 -v count=10000 -f ...
BEGIN {
    srand(seed)
    for (i = 0; i < count; ++i) print expression(0)
}
function number() { return int(rand() * 10 ^ (1 + int(rand() * 3))) }
function operand(depth) {
    if (depth < 2 && rand() < 0.3) return "(" expression(depth + 1) ")"
    return number()
}
function expression(depth,    text, terms, k) {
    text = operand(depth)
    terms = 1 + int(rand() * 4)
    for (k = 0; k < terms; ++k) text = text " " substr("+-*", 1 + int(rand() * 3), 1) " " operand(depth)
    return text
}
