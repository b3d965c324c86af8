/*
 * Holds the rows of four selection lists as constant tables in English and German, and builds the
 * items of a list from them on request. SelectionItems gets the table from RowsOf, asks RowAt
 * which row belongs at each position and copies that row out in the wanted language. Headings and
 * separators are rows like the others, so they take up positions too. Separate switches tie each
 * list to its control id and its message, and a new list needs a case in each of them as well as
 * in RowsOf, or it is taken for the functions list.
 */
#include "results/selection_items.h"

#include <span>

namespace corvala {

namespace {

// One row with both languages side by side, so a change of language picks another text and not
// another table. The action tells which of the last three fields counts; the helpers below set the
// rest to neutral values, which keeps the tables free of them.
struct ItemRow {
    BilingualText text;
    ItemAction action;
    // The token or the literal of the row; empty for headings, separators, random numbers and
    // commands.
    TextView payload;
    // 2, 4 or 8 in the random number rows, matching the 16, 32 and 64 bits their texts promise,
    // and 0 elsewhere.
    int randomBytes;
    // Command::None in every row that Run did not make.
    Command command;
};

constexpr ItemRow Header(TextView english, TextView german) {
    return {{english, german}, ItemAction::Header, {}, 0, Command::None};
}

// The token is the same in both languages; just the text beside it changes.
constexpr ItemRow Token(TextView english, TextView german, TextView token) {
    return {{english, german}, ItemAction::Token, token, 0, Command::None};
}

// Built like a token row but with its own action, so the two kinds of payload can be told apart
// later.
constexpr ItemRow Literal(TextView english, TextView german, TextView literal) {
    return {{english, german}, ItemAction::Literal, literal, 0, Command::None};
}

constexpr ItemRow Random(TextView english, TextView german, int bytes) {
    return {{english, german}, ItemAction::RandomNumber, {}, bytes, Command::None};
}

constexpr ItemRow Run(TextView english, TextView german, Command command) {
    return {{english, german}, ItemAction::Command, {}, 0, command};
}

// Both languages get the same text, so In gives the separator whichever is asked for.
constexpr ItemRow Separator() {
    return {{kSelectionSeparator, kSelectionSeparator}, ItemAction::Separator, {}, 0, Command::None};
}

// The rows stand in the English order, and kGermanFunctionOrder refers to them by index. A row
// added or moved here shifts those indexes, so the order below must change with it. Its size
// follows this table, but an entry left out is filled with 0 without a compile error, and the
// German list would then show the first heading again at its end.
constexpr std::array kFunctionRows{
    Header(u"***  One Argument Functions:  ***", u"***  Funktionen mit einem Argument:  ***"),
    Token(u"Round up (ceil)", u"Aufrunden (ceil)", u"rup"),
    Token(u"Round down (floor)", u"Abrunden (floor)", u"rdw"),
    Token(u"Number of Days until the input Date", u"Anzahl an Tagen bis zu dem Datum", u"2ds"),
    Token(u"Week-day of the input Date", u"Wochentag des eingegebenen Datums", u"wdy"),
    Token(u"Truncate (type-cast to integer)", u"Abschneiden (type-cast integer)", u"trnc"),
    Token(u"n! (Faculty)", u"n! (Fakultät)", u"fac"),
    Token(u"Sine Hyperbolic", u"Sinus Hyperbolicus", u"sih"),
    Token(u"Sine Hyperbolic Inverse", u"Sinus Hyperbolicus Invers", u"aSIH"),
    Token(u"Cosine Hyperbolic", u"Cosinus Hyperbolicus", u"coh"),
    Token(u"Cosine Hyperbolic Inverse", u"Cosinus Hyperbolicus Invers", u"aCOH"),
    Token(u"Tangent Hyperbolic", u"Tangens Hyperbolicus", u"tah"),
    Token(u"Tangent Hyperbolic Inverse", u"Tangens Hyperbolicus Invers", u"aTAH"),
    Header(u"***  Two Argument Functions:  ***", u"***  Funktionen mit zwei Argumenten:  ***"),
    Token(u"Remainder", u"Restwert", u"rem"),
    Token(u"Sum (left op + left op + 1 ... + right op)", u"Summe (linker Operand + ... + 1 ... + rechter Operand)",
          u"sum"),
    Token(u"Inverse Body Mass Index", u"Body Mass Index Invers", u"iBMI"),
    Header(u"***  Random Numbers:  ***", u"***  Zufallszahlen:  ***"),
    Random(u"Create 16-bit random number", u"Generiere eine 16-Bit Zufallszahl", 2),
    Random(u"Create 32-bit random number", u"Generiere eine 32-Bit Zufallszahl", 4),
    Random(u"Create 64-bit random number", u"Generiere eine 64-Bit Zufallszahl", 8),
};

// German positions 3, 4 and 5 show the rows of "Truncate", "Number of Days" and "Week-day".
constexpr std::array<size_t, kFunctionRows.size()> kGermanFunctionOrder{0,  1,  2,  5,  3,  4,  6,  7,  8,  9, 10,
                                                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// Both languages show these rows in the order written, as RowAt rearranges the functions alone.
// The three temperature rows come first without a heading; each later group starts with its own.
constexpr std::array kConversionRows{
    Token(u"Celsius to Fahrenheit", u"Celsius zu Fahrenheit", u"c2f"),
    Token(u"Fahrenheit to Celsius", u"Fahrenheit zu Celsius", u"f2c"),
    Token(u"Kelvin to Celsius", u"Kelvin zu Celsius", u"kel"),
    Header(u"***  Speed:  ***", u"***  Geschwindigkeit:  ***"),
    Token(u"mph to km/h", u"mph zu km/h", u"mph"),
    Token(u"knots to km/h", u"Knoten zu km/h", u"knt"),
    Token(u"km/h to m/sec", u"km/h zu m/sec", u"kmh"),
    Header(u"***  Distance:  ***", u"***  Entfernung:  ***"),
    Token(u"Sea Mile to Kilometer", u"Seemeile zu Kilometer", u"sea"),
    Token(u"Mile to Kilometer", u"Meile zu Kilometer", u"mil"),
    Token(u"Yard to Meter", u"Yard zu Meter", u"yrd"),
    Token(u"Foot to Meter", u"Fuß zu Meter", u"fot"),
    Token(u"Inch to Centimeter", u"Inch zu Zentimeter", u"inc"),
    Header(u"***  Weight:  ***", u"***  Gewicht:  ***"),
    Token(u"Pound (lb) to Kilogram", u"Pound (lb) zu Kilogramm", u"pnd"),
    Token(u"Ounce to Gram", u"Unze zu Gramm", u"oun"),
    Header(u"***  Power:  ***", u"***  Leistung:  ***"),
    Token(u"Horsepower (Europe) to Kilowatt", u"Pferdestärke (Europa) zu Kilowatt", u"hpe"),
    Token(u"Horsepower (USA) to Kilowatt", u"Pferdestärke (USA) zu Kilowatt", u"hpa"),
    Header(u"***  Energy:  ***", u"***  Energie:  ***"),
    Token(u"Kilocalorie to Kilojoule", u"Kilokalorie zu Kilojoule", u"cal"),
    Token(u"Kilocalorie to Watthour", u"Kilokalorie zu Wattstunde", u"cwh"),
    Header(u"***  Pressure:  ***", u"***  Druck:  ***"),
    Token(u"Kilopascal to Bar", u"Kilopascal zu Bar", u"pas"),
    Token(u"Atmosphere to Bar", u"Atmosphäre zu Bar", u"atm"),
    Token(u"Pound per Square Inch to Bar", u"Pfund pro Quadratinch zu Bar", u"psi"),
    Header(u"***  Money:  ***", u"***  Währung:  ***"),
    Token(u"German DM to Euro", u"Deutsche DM zu Euro", u"gdm"),
    Token(u"French Franc to Euro", u"Französische Franc zu Euro", u"fra"),
    Token(u"Italian Lira to Euro", u"Italienische Lira zu Euro", u"lir"),
    Token(u"Spanish Peseta to Euro", u"Spanische Peseten zu Euro", u"pes"),
};

// The literals are the constant names the formula engine knows, the two "EE" forms included.
constexpr std::array kConstantRows{
    Literal(u"Avogadro", u"Avogadro", u"6.022E23"),
    Literal(u"Boltzmann", u"Boltzmann", u"1.380E-23"),
    Literal(u"Earth Gravity", u"Erdbeschleunigung", u"9.812E0"),
    Literal(u"Earth Weight", u"Gewicht der Erde", u"5.972E24"),
    Literal(u"Electric Field", u"Elektrische Feldkonstante", u"8.854E-12"),
    Literal(u"Elementary Charge", u"Elementarladung", u"1.602E-19"),
    Literal(u"Faraday", u"Faraday", u"9.648E4"),
    Literal(u"Light Speed Vacuum", u"Lichtgeschwindigkeit im Vakuum", u"2.997E8"),
    Literal(u"Magnetic Field", u"Magnetische Feldkonstante", u"1.256E-6"),
    Literal(u"Mass Electron", u"Masse Elektron", u"9.108E-31"),
    Literal(u"Mass Neutron", u"Masse Neutron", u"1.674EE-27"),
    Literal(u"Mass Proton", u"Masse Proton", u"1.672E-27"),
    Literal(u"Molar Gas", u"Molekulare Gaskonstante", u"8.314E0"),
    Literal(u"Newton Gravitation", u"Newton'sche Gravitationskonstante", u"6.674EE-11"),
    Literal(u"Planck", u"Plancksches Wirkungsquantum", u"6.626E-34"),
};

// The separators split the commands into groups and count as positions, so adding one moves the
// rows after it down by one.
constexpr std::array kCommandRows{
    Run(u"Restore the Original Window Size", u"Stelle die originale Fenstergröße wieder her",
        Command::RestoreOriginalWindowSize),
    Separator(),
    Run(u"Open Help Manual (English Language)", u"Öffne die Hilfe Datei (in Englischer Sprache)",
        Command::OpenHelpManualEnglish),
    Run(u"Open Hilfe Manual (German Language)", u"Öffne die Hilfe Datei (in Deutscher Sprache)",
        Command::OpenHelpManualGerman),
    Run(u"Show Priorities", u"Zeige die Prioritäten", Command::ShowPriorities),
    Run(u"Show User Settings", u"Zeige die Benutzereinstellungen", Command::ShowUserSettings),
    Separator(),
    Run(u"Open Calculator Directory", u"Öffne das Taschenrechner Verzeichnis", Command::OpenCalculatorDirectory),
    Run(u"Open Help Directory", u"Öffne das Hilfe Verzeichnis", Command::OpenHelpDirectory),
    Run(u"Open Settings Directory", u"Öffne das Einstellungen Verzeichnis", Command::OpenSettingsDirectory),
    Run(u"Open Exports Directory", u"Öffne das Export Verzeichnis", Command::OpenExportsDirectory),
    Run(u"Open the Calculations executed by the User", u"Öffne die vom Benutzer ausgeführten Berechnungen",
        Command::OpenExecutedCalculations),
    Run(u"Clear Exports Directory", u"Lösche alle Export Dateien", Command::ClearExportsDirectory),
    Separator(),
    Run(u"Set Maximum Precision", u"Setze die Genauigkeit auf Maximum", Command::SetMaximumPrecision),
    Run(u"Set Minimum Precision", u"Setze die Genauigkeit auf Minimum", Command::SetMinimumPrecision),
    Separator(),
    Run(u"Show all Functions in Listbox 1", u"Zeige alle Funktionen in der Listbox 1 an", Command::ShowAllFunctions),
    Run(u"Show all Conversions in Listbox 1", u"Zeige alle Konvertierungen in der Listbox 1 an",
        Command::ShowAllConversions),
    Run(u"Show all Constants in Listbox 1", u"Zeige alle Konstanten in der Listbox 1 an", Command::ShowAllConstants),
    Run(u"Show all Commands in Listbox 1", u"Zeige alle Befehle in der Listbox 1 an", Command::ShowAllCommands),
    Separator(),
    Run(u"Load Test Calculation 1", u"Lade die Test-Berechnung 1", Command::LoadTestCalculation1),
    Run(u"Load Test Calculation 2", u"Lade die Test-Berechnung 2", Command::LoadTestCalculation2),
    Run(u"Load Test Calculation 3", u"Lade die Test-Berechnung 3", Command::LoadTestCalculation3),
};

// Neighbouring literals without a comma between them form one formula, which is how the first and
// the third span two lines. A comma lost between two formulas would join them as well and leave
// the last view empty, without a compile error. The blanks at the ends belong to the texts.
constexpr std::array<TextView, 3> kTestFormulas{
    u"-13+(-17-45tan sqrt epw pw2 2pw lg2 lg10-((33-11-18)sqrt*8)-5pw2)*(-37pow     -1) + 13 epw lg2 lg10 pw2 "
    u"2pw gdm sqrt tan ",
    u"(((((Pi 2dg sin+1)pw2+4)*27)+(17*3*2.718E0)cos)sqrt)+      123456 + 0.12345atah ",
    u"(45tan+17)+(452dg*(((127.123456789 2dg+0.707asin+1+23)pw2+4)*27)+(17*3*2.718E0)cos)sqrt + (5 AND 387)+"
    u"45sin+1+ ",
};

// A span gives the tables, which differ in length and so in type, one common return type. It
// copies nothing and stays valid throughout, since the tables live as long as the program.
std::span<const ItemRow> RowsOf(SelectionList list) {
    switch (list) {
        case SelectionList::Commands: return kCommandRows;
        case SelectionList::Conversions: return kConversionRows;
        case SelectionList::Constants: return kConstantRows;
        case SelectionList::Functions: break;
    }
    return kFunctionRows;
}

// Maps a position on screen to a row of the table. The position must be below the number of rows,
// as the lookup is not checked.
size_t RowAt(SelectionList list, Language language, size_t position) {
    if (list == SelectionList::Functions && language == Language::German) {
        // Position 3 gives row 5, position 4 row 3 and position 5 row 4; elsewhere row and
        // position are equal.
        return kGermanFunctionOrder[position];
    }
    return position;
}

}  // namespace

// The ids have a gap, from 1062 to 1071, and do not follow the order of the messages, so they are
// listed case by case and not computed from the list.
int ControlIdOf(SelectionList list) {
    switch (list) {
        case SelectionList::Commands: return 1061;
        case SelectionList::Conversions: return 1062;
        case SelectionList::Constants: return 1071;
        case SelectionList::Functions: break;
    }
    return 1060;
}

// The inverse of ControlIdOf, found by trying the lists in turn, so that the ids are written down
// in one place. 1071 gives the constants; an id that belongs to no list, such as 1063, gives
// nullopt, which the caller has to expect.
std::optional<SelectionList> SelectionListOfControlId(int controlId) {
    for (SelectionList list : kSelectionLists) {
        if (ControlIdOf(list) == controlId) {
            return list;
        }
    }
    return std::nullopt;
}

// The numbers in the message names run apart from the control ids: the commands have the second
// id, 1061, but the fourth message.
Message SelectionMessage(SelectionList list) {
    switch (list) {
        case SelectionList::Conversions: return Message::SelectedInList2;
        case SelectionList::Constants: return Message::SelectedInList3;
        case SelectionList::Commands: return Message::SelectedInList4;
        case SelectionList::Functions: break;
    }
    return Message::SelectedInList1;
}

// Builds a new vector at each call, so after a change of language the caller has to ask again. The
// index of an item is its position in the list, headings and separators included, which lets a
// selected position be used as an index directly.
std::vector<SelectionItem> SelectionItems(SelectionList list, Language language) {
    const std::span<const ItemRow> rows = RowsOf(list);
    std::vector<SelectionItem> items;
    // The number of items is known beforehand, so the vector grows once at most.
    items.reserve(rows.size());
    for (size_t position = 0; position < rows.size(); ++position) {
        // The order depends on the language as well as the text does: position 3 of the functions
        // is "2ds" in English but "trnc" in German.
        const ItemRow& row = rows[RowAt(list, language, position)];
        items.push_back({Text(row.text.In(language)), row.action, Text(row.payload), row.randomBytes, row.command});
    }
    return items;
}

// Takes the number as the commands count it, 1 to 3; 0, 4 or a negative number gives an empty view
// instead of reading outside the table.
TextView TestFormula(int n) {
    if (n < 1 || n > static_cast<int>(kTestFormulas.size())) {
        return {};
    }
    // Formula 1 stands at index 0. The view points at constant text, so it needs no copy to
    // outlast the call.
    return kTestFormulas[static_cast<size_t>(n - 1)];
}

}  // namespace corvala
