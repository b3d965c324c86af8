/*
 * Defines the two large source tables, from which Catalogue builds its live texts for each
 * language. An entry is found by its position alone, so the numbers in the comments are the real
 * keys and must match the code that asks for them. New texts belong at the end or in an empty
 * entry, because an insertion in the middle would shift every later message. The header has to be
 * included here: its extern declarations give these const arrays external linkage, without which
 * other source files could not link to them.
 */
#include "results/catalogue.h"

// The English and German sources, indexed as the code that writes them refers to them.
namespace corvala {

// Positions run from 0 to 58, and the empty entries keep the later ones in place. Many entries are
// fragments whose outer spaces and apostrophes belong to the composed line: 22 to 25 begin with
// the apostrophe that closes a name, and 56 leaves its bracket open for the caller. Entries 26 and
// 27 must keep {path} in both languages, spelled as kPathMarker. Adjacent literals join without a
// separator, so a piece broken between words needs its trailing space. Limits such as 20 digits or
// 30000 characters are plain text here and do not follow a change of the limit in code.
const std::array<BilingualText, kGeneralMessageCount> GeneralMessages{{
    // 0
    {u"The ", u"Der "},
    // 1
    {u" button was clicked. ", u" Button wurde angeklickt. "},
    // 2
    {u" (into the Windows clip-board)", u" (in die Windows Zwischenablage)"},
    // 3
    {u"The new format is: ", u"Das neue Format ist: "},
    // 4
    {u"The new font size is: ", u"Die neue Schriftgröße ist: "},
    // 5
    {u"The maximum font size of 7 was already achieved.", u"Die maximale Schriftgröße von 7 wurde bereits erreicht."},
    // 6
    {u"The minimum font size of 3 was already achieved.", u"Die minimale Schriftgröße von 3 wurde bereits erreicht."},
    // 7
    {u"The new precision is: ", u"Die neue Genauigkeit ist: "},
    // 8
    {u"The 'prec-' button was clicked. The new precision is: ",
     u"Die Schaltfläche 'prec-' wurde angeklickt. Die neue Genauigkeit ist: "},
    // 9
    {u"The 'prec+' button was clicked. The new precision is: ",
     u"Die Schaltfläche'prec+' wurde angeklickt. Die neue Genauigkeit ist: "},
    // 10
    {u"The 'prec-' button was clicked. The minimum precision of 1 was already achieved.",
     u"Die Schaltfläche'prec-' wurde angeklickt. Die minimale Genauigkeit von 1 wurde bereits erreicht."},
    // 11, "prec+" at the maximum
    {u"The 'prec+' button was clicked. The maximum precision of 20 was already achieved.",
     u"Die Schaltfläche'prec+' wurde angeklickt. Die maximale Genauigkeit von 20 wurde bereits erreicht."},
    // 12
    {u"The new dialog size is: ", u"Die neue Dialoggröße ist: "},
    // 13
    {u"The maximum dialog size of 400 %  was already achieved.",
     u"Die maximale Dialoggröße von 400 %  wurde bereits erreicht."},
    // 14
    {u"The minimum dialog size of 50 % was already achieved.",
     u"Die minimale Dialoggröße von 50 %  wurde bereits erreicht."},
    // 15
    {u"The 'ENTER' button was clicked or the RETURN button was hit.",
     u"Die Schaltfläche'ENTER' wurde angeklickt oder die Schaltfläche RETURN wurde gedrückt."},
    // 16
    {u"The Windows clip-board could not be opened", u"Die Windows-Zwischenablage konnte nicht geöffnet werden."},
    // 17
    {u"The Windows clip-board could not be emptied", u"Die Windows-Zwischenablage konnte nicht geleert werden."},
    // 18
    {u"The selected text could not be added to the clip-board",
     u"Der ausgewählte Text konnte nicht in die Zwischenablage eingefügt werden."},
    // 19
    {u"Calculation of the given exercise is not possible due to the following error: ",
     u"Die Berechnung der Aufgabe ist aufgrund des folgenden Fehlers nicht möglich: "},
    // 20
    {u" The invalid character was: ", u" Das ungültige Zeichen war: "},
    // 21
    {u"The formula parsing was activated due to the following condition: ",
     u"Das Formelparsing wurde aufgrund der folgenden Bedingung aktiviert: "},
    // 22
    {u"' was selected through combo-box 1.", u"' wurde über die Combobox 1 ausgewählt."},
    // 23
    {u"' was selected through combo-box 2.", u"' wurde über die Combobox 2 ausgewählt."},
    // 24
    {u"' was selected through combo-box 3.", u"' wurde über die Combobox 3 ausgewählt."},
    // 25
    {u"' was selected through combo-box 4.", u"' wurde über die Combobox 4 ausgewählt."},
    // 26
    {u"The attempt to open the Help.pdf file was not successful. Please navigate with your file "
     u"browser to the {path} file and open it with your default PDF application.",
     u"Der Versuch, die Help.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie mit "
     u"Ihrem Dateibrowser zur Datei {path} und öffnen Sie sie mit Ihrem Standard-PDF-Editor."},
    // 27
    {u"The attempt to open the Hilfe.pdf file was not successful. Please navigate with your file "
     u"browser to the {path} file and open it with your default PDF application.",
     u"Der Versuch, die Hilfe.pdf-Datei zu öffnen, war nicht erfolgreich. Bitte navigieren Sie mit "
     u"Ihrem Dateibrowser zur Datei {path} und öffnen Sie sie mit Ihrem Standard-PDF-Editor."},
    // 28
    {u"Number of the activated previous Calulation = ", u"Nummer der aktivierten vorhergehenden Berechnung = "},
    // 29
    {u" button was double-clicked. ", u" Button wurde doppelt angeklickt. "},
    // 30
    {u"Attention, the number of opening and closing brackets do not match ",
     u"Achtung, die Anzahl der öffnenden und schließenden Klammern stimmen nicht überein "},
    // 31
    {u"Attention, no value was stored yet in corresponding variable. Thus, the variable call will not "
     u"be executed.",
     u"Achtung, in der zugehörigen Variable ist noch kein Wert gespeichert. Der Aufruf der Variable "
     u"wird daher nicht ausgeführt."},
    // 32
    {u"Attention, no calculation has been performed yet. Thus, no value will be stored in the "
     u"corresponding variable.",
     u"Achtung, es wurde noch keine Berechnung ausgeführt. Daher wird kein Wert in der zugehörigen "
     u"Variable gespeichert."},
    // 33
    {u"Attention, the following file could not be deleted within the _Exports sub-directoty: ",
     u"Achtung, die folgende Datei im _Exports Unterverzeichnis konnte nicht gelöscht werden: "},
    // 34
    {u"The publisher Windows error code was: ", u"Der ausgegebene Windows Fehlercode war: "},
    // 35
    {u"The following number of outdated export files was cleared: ",
     u"Die folgende Anzahl an veralteten Export Dateien wurde gelöscht: "},
    // 36
    {u"The following Priorities do apply:\n"
     u"-------------------------------------------\n"
     u"1. All functions with one argument.\n"
     u"2. Multiplications and divisions.\n"
     u"3. Additions and subtractions.\n"
     u"4. All other functions.\n"
     u"-------------------------------------------\n"
     u"Priority 1 is executed first, priority 4 last.",
     u"Es gelten die folgenden Prioritäten:\n"
     u"-------------------------------------------\n"
     u"1. Alle Funktionen mit einem Argument.\n"
     u"2. Multiplikationen und Divisionen.\n"
     u"3. Additionen und Subtraktionen.\n"
     u"4. Alle anderen Funktionen.\n"
     u"-------------------------------------------\n"
     u"Die Priorität 1 wird zuerst ausgeführt und die Priorität 4 zuletzt."},
    // 37
    {u"The following user settings do exist:\n"
     u"-----------------------------------------------\n"
     u"1. Language\n"
     u"2. Precision (number of digits behind the decimal point)\n"
     u"3. Start position of calculator window\n"
     u"4. Start size of calculator window",
     u"Es gibt die folgenden Benutzereinstellungen:\n"
     u"-----------------------------------------------------------\n"
     u"1. Sprache\n"
     u"2. Genauigkeit (Anzahl der Nachkommastellen)\n"
     u"3. Startposition des Taschenrechnerfensters\n"
     u"4. Startgröße des Taschenrechnerfensters"},
    // 38
    {u"An error has occurred during formula processing => for details see left listbox.",
     u"Bei der Formelverarbeitung ist ein Fehler aufgetreten => für Details siehe linke Listbox."},
    // 39
    {u"An error was identified. Please check LB1 for hints, your input and/or clear the user input "
     u"field.",
     u"Ein Fehler wurde festgestellt. Bitte überprüfen Sie LB1 auf Hinweise, Ihre Eingabe und/oder "
     u"löschen Sie das Benutzer-Eingabefeld."},
    // 40
    {u"The following file was created and saved: ", u"Die folgende Datei wurde erstellt und gespeichert: "},
    // 41
    {u"Calculated sub-expression: ", u"Berechneter Teilausdruck: "},
    // 42
    {u"The saved window position of the application is not plausible and will be corrected.",
     u"Die gespeicherte Fensterposition der Anwendung ist nicht plausibel und wird korrigiert."},
    // 43
    {u"The saved window size of the application is not plausible and will be corrected.",
     u"Die gespeicherte Fenstergröße der Anwendung ist nicht plausibel und wird korrigiert."},
    // 44, unused
    {},
    // 45
    {u"0=Sunday, 1=Monday, 2=Tuesday, 3=Wednesday, 4=Thursday, 5=Friday, 6=Saturday",
     u"0=Sonntag, 1=Montag, 2=Dienstag, 3=Mittwoch, 4=Donnerstag, 5=Freitag, 6=Samstag"},
    // 46, a register recalled where no number may stand
    {u"Attention, a stored value can only be recalled where a number may stand: into an empty input "
     u"field, after an operator or after an opening bracket.",
     u"Achtung, ein gespeicherter Wert kann nur dort abgerufen werden, wo eine Zahl stehen darf: in "
     u"ein leeres Eingabefeld, nach einem Operator oder nach einer öffnenden Klammer."},
    // 47, unused
    {},
    // 48, unused
    {},
    // 49, unused
    {},
    // 50, unused
    {},
    // 51, the desktop could not open a file the calculator saved; the path and a reason follow
    {u"The desktop could not open the following file: ", u"Der Desktop konnte die folgende Datei nicht öffnen: "},
    // 52, the same for a folder
    {u"The desktop could not open the following folder: ", u"Der Desktop konnte den folgenden Ordner nicht öffnen: "},
    // 53, reason: the opener is not installed
    {u" (xdg-open was not found: please install xdg-utils).",
     u" (xdg-open wurde nicht gefunden: bitte installieren Sie xdg-utils)."},
    // 54, reason: no application for this kind of file
    {u" (no application is set up for it).", u" (dafür ist keine Anwendung eingerichtet)."},
    // 55, reason: the path does not exist
    {u" (the path does not exist).", u" (der Pfad existiert nicht)."},
    // 56, reason: any other failure; the opener's exit status and ")." follow
    {u" (xdg-open ended with status ", u" (xdg-open endete mit Status "},
    // 57, a typed or pasted text refused as a whole
    {u"The text was not inserted: the input field takes at most 30000 characters.",
     u"Der Text wurde nicht eingefügt: das Eingabefeld nimmt höchstens 30000 Zeichen auf."},
    // 58, "size+" refused at the largest size that fits the screen
    {u"The maximum dialog size for this screen was already achieved.",
     u"Die maximale Dialoggröße für diesen Bildschirm wurde bereits erreicht."},
}};

// Positions run from 0 to 14 and serve as the condition numbers passed to Catalogue::Condition.
// Unlike many of the general messages, each filled entry is a complete sentence in both languages.
// Number 6 yields an empty text from the table itself, whereas 15 yields one through the range
// check, so a caller cannot tell the two apart. A new condition needs kConditionMessageCount
// raised as well: an extra entry beyond the count does not compile, while a count that is too high
// silently adds empty entries at the end.
const std::array<BilingualText, kConditionMessageCount> ConditionMessages{{
    // 0
    {u"The user input field was modified through the keyboard.",
     u"Der Inhalt des Benutzer-Eingabefelds wurde über die Tastatur geändert."},
    // 1
    {u"The user input field was modified through the back/del button.",
     u"Das Benutzer-Eingabefeld wurde über die back/del Tasten geändert."},
    // 2
    {u"The '=' button or key was used.",
     u"Die Taste '=' von der Programmoberfläche oder der Tastatur wurde verwendet."},
    // 3
    {u"A bracket was input by the user.", u"Der Benutzer hat eine Klammer eingegeben."},
    // 4
    {u"Priorities can only be processed from higher to equal and lower in the incremental mode.",
     u"Prioritäten können im inkrementellen Modus nur von einer höheren nach einer gleich hohen oder "
     u"niedrigeren verarbeitet werden."},
    // 5
    {u"The operand for execution of a one-argument function was not found.",
     u"Der Operand zur Ausführung einer Ein-Argument-Funktion wurde nicht gefunden."},
    // 6, unused
    {},
    // 7
    {u"The number of opening and closing brackets are different.",
     u"Die Anzahl der öffnenden und schließenden Klammern ist unterschiedlich."},
    // 8
    {u"A closing bracket was found before the opening bracket.",
     u"Eine schließende Klammer wurde vor einer öffnenden Klammer gefunden."},
    // 9
    {u"No operand was found on the left side of the operator.",
     u"Auf der linken Seite des Operators wurde kein Operand gefunden."},
    // 10
    {u"The analyzed string did not contain the forwarded operator.",
     u"Der gesuchte Operator wurde in der eingegebenen Zeichenkette nicht gefunden."},
    // 11
    {u"The called function was not found.", u"Die aufgerufene Funktion wurde nicht gefunden."},
    // 12
    {u"An invalid character was recognized within the user input field.",
     u"Ein ungültiges Zeichen wurde im Benutzer-Eingabefeld erkannt."},
    // 13
    {u"The user input field requires a number on the left side.",
     u"Das Benutzer-Eingabefeld muss auf der linken Seite eine Zahl enthalten."},
    // 14
    {u"The forwarded operand could not be converted into a double value.",
     u"Der übergebene Operand konnte nicht in eine Gleitkommazahl umgewandelt werden."},
}};

}  // namespace corvala
