#include "controls/tooltip_table.h"

#include "controls/control_ids.h"

namespace corvala {

using namespace control;

const std::array<TooltipRow, kTooltipRowCount> TooltipTable{{
    // 1
    {kClearLB1, u"Clears the left list-box", u"Löscht den Inhalt der linken Listbox"},
    // 2
    {kSaveLB1, u"Saves the left list-box content in a file and opens it in the standard text editor",
     u"Speichert den Inhalt der linken Listbox in einer Datei und öffnet sie anschließend im Standard "
     u"Texteditor"},
    // 3
    {kCopyLineLB1, u"Copies the selected LB1 line into the Windows clip-board",
     u"Kopiert die ausgewählte LB1-Zeile in die Windows-Zwischenablage"},
    // 4
    {kClearLB2, u"Clears the right list-box", u"Löscht den Inhalt der rechten Listbox"},
    // 5
    {kSaveLB2, u"Saves the right list-box content in a file and opens it in the standard text editor",
     u"Speichert den Inhalt der rechten Listbox in einer Datei und öffnet sie anschließend im Standard "
     u"Texteditor"},
    // 6
    {kCopyLineLB2, u"Copies the selected LB2 line into the Windows clip-board",
     u"Kopiert die ausgewählte LB2-Zeile in die Windows-Zwischenablage"},
    // 7
    {kBack, u"Deletes the right-most character in the user input field",
     u"Löscht das rechte Zeichen im Benutzer-Eingabefeld"},
    // 8
    {kDel, u"Deletes the left-most character in the user input field",
     u"Löscht das linke Zeichen im Benutzer-Eingabefeld"},
    // 9
    {kCopyFormula, u"Copies the user input formula into the Windows clip-board",
     u"Kopiert den Inhalt des Benutzer-Eingabefelds in die Windows-Zwischenablage"},
    // 10
    {kClear, u"Clears the user input field", u"Löscht den Inhalt des Benutzereingabefelds"},
    // 11
    {kCopyResult, u"Copies the result into the Windows clip-board",
     u"Kopiert das Ergebnis in die Windows-Zwischenablage"},
    // 12
    {kLanguage, u"Toggles the output language between English and German",
     u"Ändert die Ausgabesprache von Englisch nach Deutsch und wieder zurück"},
    // 13
    {kFormat,
     u"Formats the string in the user input field for better readability by adding or removing "
     u"spaces",
     u"Formatiert die Zeichenkette im Benutzer-Eingabefeld zur besseren Lesbarkeit durch Hinzufügen "
     u"oder Entfernen von Leerzeichen"},
    // 14
    {kNumberBase, u"Toggles the indicated number format between dec => hex => bin",
     u"Schaltet das angegebene Zahlenformat zwischen dez => hex => bin um"},
    // 15
    {kFontPlus, u"Increases the font size in the user input field, if the maximum was not yet reached",
     u"Erhöht die Schriftgröße im Benutzer-Eingabefeld, falls das Maximum noch nicht erreicht wurde"},
    // 16
    {kFontMinus, u"Decreases the font size in the user input field, if the minimum was not yet reached",
     u"Verringert die Schriftgröße im Benutzer-Eingabefeld, falls das Minimum noch nicht erreicht wurde"},
    // 17
    {kClearAll, u"Clears user input, result and the content of both list-boxes",
     u"Löscht die Benutzereingaben, das Ergebnis und den Inhalt beider Listenboxen"},
    // 18
    {kSaveAll, u"Saves user input, result and the content of both list-boxes in a text-file and opens it",
     u"Speichert die Benutzereingaben, das Ergebnis und den Inhalt der beiden Listenboxen in einer "
     u"Textdatei und öffnet sie anschließend"},
    // 19
    {kSizeMinus, u"Decreases the calculator window size by 10 %", u"Verkleinert das Taschenrechnerfenster um 10 %"},
    // 20
    {kSizePlus, u"Increases the calculator window size by 10 %", u"Vergrößert das Taschenrechnerfenster um 10 %"},
    // 21
    {kBar, u"Forces a horizontal scrollbar in the result window",
     u"Erzwingt eine horizontale Bildlaufleiste im Ergebnisfenster"},
    // 22
    {kExponent,
     u"Applies the consecutive input as 10 power number, e.g. 1E6 => 1 * 10 power 6 = 1 million "
     u"or 8E-7 => 8 * 10 power -7",
     u"Verwendet den nachfolgenden Wert als Exponent, z.B. 1E6 => 1 * 10 hoch 6 = 1 Million oder 8E-7 "
     u"=> 8 * 10 hoch -7"},
    // 23
    {kPow, u"Result = x power y", u"Ergebnis = x hoch y"},
    // 24
    {kLog,
     u"Result (exponent) = x logarithm y (base), e.g. 17 log 4 => 17 logarithm base 4 = "
     u"2.043731421 (exponent)",
     u"Ergebnis (Exponent)  = x Logarithmus y (Basis), z.B. 17 log 4 => 17 Logarithmus zur Basis 4 = "
     u"2.043731421 (Exponent)"},
    // 25
    {kMod, u"The modulo operator (delivers the remainder of a division), e.g. 7 mod 3 = 1",
     u"Der Modulo-Operator (liefert den Rest einer Division), z.B. 7 mod 3 = 1"},
    // 26
    {kBmi, u"Calculates the Body Mass Index BMI, e.g. input 100 BMI 1.80 => 30.86",
     u"Berechnet den Body Mass Index BMI, z.B. Eingabe 100 BMI 1.80 => 30.86"},
    // 27
    {kMag, u"Calculates the magnitude of a complex number, e.g. input 3 MAG 4 => 5 [(3² + 4²)sqrt]",
     u"Berechnet die Größe einer komplexen Zahl, z.B. Eingabe 3 MAG 4 => 5 [(3² + 4²)sqrt]"},
    // 28
    {kPrecMinus, u"Decrements the indicated float format results by one digit behind the decimal point",
     u"Verringert die angezeigten Kommastellen von Ergebnissen im Float-Format um eine Stelle"},
    // 29
    {kPrecPlus, u"Increments the indicated float format results by one digit behind the decimal point",
     u"Erhöht die angezeigten Kommastellen von Ergebnissen im Float-Format um eine Stelle"},
    // 30
    {kChangeSign, u"Changes the sign => converts a positive number into a negative and vice versa",
     u"Ändert das Vorzeichen => wandelt eine positive Zahl in eine negative um und umgekehrt"},
    // 31
    {kReciprocal, u"1dx", u"1dx"},
    // 32
    {kSqrt, u"Square root", u"Quadratwurzel"},
    // 33
    {kEPower, u"The Euler number e = 2.71828 power the input number",
     u"Die Euler-Zahl e = 2.71828 hoch der eingegebenen Zahl"},
    // 34
    {kLn, u"Result (exponent) = Natural logarithm with base e (Euler number)",
     u"Ergebnis (Exponent) = Natürlicher Logarithmus zur Basis e (Eulerzahl)"},
    // 35
    {kToDegree, u"2dg converts radian input (partition of Pi) into degrees (2 Pi = 6.283185307 => 360°)",
     u"2dg konvertiert Bogenmaßeingaben (Bruchteile von Pi) in Grad (2 Pi = 6.283185307 => 360°)"},
    // 36
    {kSin, u"Input the value in degrees (or value 2dg sin)", u"Eingabe des Werts in Grad (oder Wert 2dg sin)"},
    // 37
    {kCos, u"Input the value in degrees (or value 2dg cos)", u"Eingabe des Werts in Grad (oder Wert 2dg cos)"},
    // 38
    {kTan, u"Input the value in degrees (or value 2dg tan)", u"Eingabe des Werts in Grad (oder Wert 2dg tan)"},
    // 39
    {kPi, u"The circle number Pi = 3.14159", u"Die Kreiszahl Pi = 3.14159"},
    // 40
    {kEuler, u"The Euler constant 2.71828", u"Die Euler-Konstante 2.71828"},
    // 41
    {kSignMinus,
     u"Sign of negative numbers, e.g. -0.123; please don't mix up the minus sign with the minus "
     u"operator below",
     u"Vorzeichen negativer Zahlen, z.B. -0,123; bitte verwechseln Sie das Minuszeichen nicht mit dem "
     u"darunter liegenden Minusoperator"},
    // 42
    {kBinary, u"For binary input of numbers add an b in front of the number, e.g. b10110101",
     u"Für die binäre Eingabe von Zahlen bitte ein b vor die Zahl setzen, z.B. b10110101"},
    // 43
    {kHex, u"For hexadecimal input of numbers add an h in front of the number, e.g. hA73F",
     u"Für die hexadezimale Eingabe von Zahlen bitt ein h vor die Zahl setzen, z.B. hA73F"},
    // 44
    {kNthRoot, u"Result (base) = nth root of x, e.g. 7 nrt 17 = 1.498919872 (base pow 7 = 17)",
     u"Ergebnis (Basis) = n-te Wurzel von x, z.B. 7 nrt 17 = 1.498919872 (Basis hoch 7 = 17)"},
    // 45
    {kTwosComplement,
     u"The 2's complement of integer numbers: (Variable + 1) NOT, e.g. 3 2CM = 4 NOT = 0b0100 "
     u"NOT = 0b1011 = 11",
     u"Das 2er-Komplement von ganzen Zahlen: (Variable+1) NOT, z.B. 3 2CM = 4 NOT = 0b0100 NOT = "
     u"0b1011 = 11"},
    // 46
    {kRound, u"Round: 0.54 rnd = 0.5; 0.55 rnd = 0.6; -0.54 rnd = -0.5; -0.55 rnd = -0.6;",
     u"Rundung: 0.54 rnd = 0.5; 0.55 rnd = 0.6; -0.54 rnd = -0.5; -0.55 rnd = -0.6;"},
    // 47
    {kAbs, u"The absolute value of a number, e.g. 123 abs = -123 abs = 123",
     u"Der Absolutwert einer Zahl, z.B. 123 abs = -123 abs = 123"},
    // 48
    {kToRadian,
     u"2rd converts degree input into radian (radiant = partition of Pi; 360° = 2 Pi = "
     u"6.283185307)",
     u"2rd wandelt Gradeingaben in Bogenmaß (Radiant = Bruchteile von Pi; 360° = 2 Pi = 6.283185307)"},
    // 49
    {kArcSin, u"asin", u"asin"},
    // 50
    {kArcCos, u"acos", u"acos"},
    // 51
    {kArcTan, u"atan", u"atan"},
    // 52
    {kRca1, u"Recall automatically stored value 1", u"Abruf des automatisch gespeicherten Werts 1"},
    // 53
    {kRca2, u"Recall automatically stored value 2", u"Abruf des automatisch gespeicherten Werts 2"},
    // 54
    {kRca3, u"Recall automatically stored value 3", u"Abruf des automatisch gespeicherten Werts 3"},
    // 55
    {kRca4, u"Recall automatically stored value 4", u"Abruf des automatisch gespeicherten Werts 4"},
    // 56
    {kRca5, u"Recall automatically stored value 5", u"Abruf des automatisch gespeicherten Werts 5"},
    // 57
    {kRca6, u"Recall automatically stored value 6", u"Abruf des automatisch gespeicherten Werts 6"},
    // 58
    {kSav1, u"Save current result as value 1", u"Speichere das aktuelle Ergebnis als Wert 1"},
    // 59
    {kSav2, u"Save current result as value 2", u"Speichere das aktuelle Ergebnis als Wert 2"},
    // 60
    {kSav3, u"Save current result as value 3", u"Speichere das aktuelle Ergebnis als Wert 3"},
    // 61
    {kSav4, u"Save current result as value 4", u"Speichere das aktuelle Ergebnis als Wert 4"},
    // 62
    {kSav5, u"Save current result as value 5", u"Speichere das aktuelle Ergebnis als Wert 5"},
    // 63
    {kSav6, u"Save current result as value 6", u"Speichere das aktuelle Ergebnis als Wert 6"},
    // 64
    {kRcl1, u"Recall manually stored value 1", u"Abruf des manuell gespeicherten Werts 1"},
    // 65
    {kRcl2, u"Recall manually stored value 2", u"Abruf des manuell gespeicherten Werts 2"},
    // 66
    {kRcl3, u"Recall manually stored value 3", u"Abruf des manuell gespeicherten Werts 3"},
    // 67
    {kRcl4, u"Recall manually stored value 4", u"Abruf des manuell gespeicherten Werts 4"},
    // 68
    {kRcl5, u"Recall manually stored value 5", u"Abruf des manuell gespeicherten Werts 5"},
    // 69
    {kRcl6, u"Recall manually stored value 6", u"Abruf des manuell gespeicherten Werts 6"},
    // 70
    {kCopyResultToInput, u"Replace user input by the current result",
     u"Ersetze die Benutzereingabe duch das aktuelle Ergebnis"},
    // 71
    {kTopLayer,
     u"Sets the Calculator windows as the topmost layer in the Windows Z-order, i.e. it will "
     u"never be covered by other windows",
     u""},
    // 72
    {kPoint, u"Decimal point", u"Dezimalpunkt"},
    // 73
    {kOpenBracket, u"Double-click sets two brackets around the input, e.g. 3 + 4 => double-click => (3 + 4)",
     u"Doppelklick setzt zwei Klammern um die Eingabe, z.B. 3 + 4 => Doppelklick => (3 + 4)"},
    // 74
    {kCloseBracket, u"Double-click sets two brackets around the input, e.g. 3 + 4 => double-click => (3 + 4)",
     u"Doppelklick setzt zwei Klammern um die Eingabe, z.B. 3 + 4 => Doppelklick => (3 + 4)"},
    // 75
    {kAnd, u"Logical AND: 3 AND 5 = 0b0011 AND 0b0101 = 0b0001 = 1",
     u"Logisches UND: 3 AND 5 = 0b0011 AND 0b0101 = 0b0001 = 1"},
    // 76
    {kOr, u"Logical OR: 3 OR 5 = 0b0011 OR 0b0101 = 0b0111 = 7",
     u"Logisches ODER: 3 OR 5 = 0b0011 OR 0b0101 = 0b0111 = 7"},
    // 77
    {kXor, u"Logical X-OR: 3 XOR 5 = 0b0011 XOR 0b0101 = 0b0100 = 4",
     u"Logisches X-ODER: 3 XOR 5 = 0b0011 XOR 0b0101 = 0b0100 = 4"},
    // 78
    {kNot, u"Logical NOT: 3 NOT = 0b0011 NOT = 0b1100 = 12", u"Logisches NOT: 3 NOT = 0b0011 NOT = 0b1100 = 12"},
    // 79
    {kSquare, u"Input number power 2, e.g. 4 pw2 = 16", u"Eingegebene Zahl zum Quadrat, z.B. 4 pw2 = 16"},
    // 80
    {kTwoPower, u"Base 2, i.e. 2 to the power of the number entered, e.g. 5 2pw = 2 to the power of 5 = 25",
     u"Basis 2, also 2 hoch der eingegebenen Zahl, z.B. 5 2pw = 2 hoch 5 = 25"},
    // 81
    {kLog2,
     u"Result (exponent) = x logarithm to base 2, e.g. 17 lg2 => 17 logarithm to base 2 = "
     u"4.087462841 (exponent)",
     u"Ergebnis (Exponent) = x Logarithmus zur Basis 2, z.B. 17 lg2 => 17 Logarithmus zur Basis 2 = "
     u"4.087462841 (Exponent)"},
    // 82
    {kLog10,
     u"Result (exponent) = x logarithm to base 10, e.g. 17 lg10 => 17 logarithm to base 10 = "
     u"1.230448921 (exponent)",
     u"Ergebnis (Exponent) = x Logarithmus zur Basis 10, z.B. 17 lg10 => 17 Logarithmus zur Basis 10 = "
     u"1.230448921 (Exponent)"},
    // 83
    {kEnter, u"Execute Input", u"Ausführung der Eingabe"},
    // 84
    {kEquals, u"Execute Calculation", u"Ausführung der Berechnung"},
    // 85
    {kStopEntriesLB1, u"Stops entries into listbox 1", u"Stoppt Einträge in die Listbox 1"},
    // 86
    {kStopEntriesLB2, u"Stops entries into listbox 2", u"Stoppt Einträge in die Listbox 2"},
    // 87
    {kDigit1, u"", u""},
}};

}  // namespace corvala
