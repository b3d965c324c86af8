#!/usr/bin/env bash
# The built manuals are PDF files of a manual's length, in their language, with the pictures of the
# window in them.
#   manual_test.sh MANUAL_FOLDER
set -euo pipefail
folder=$1
status=0

check() {
    local pdf=$folder/$1
    shift
    local pages
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    if [ -z "$pages" ] || [ "$pages" -lt 12 ] || [ "$pages" -gt 40 ]; then
        echo "$pdf: $pages pages, expected 12 to 40"
        status=1
    fi
    local pictures
    pictures=$(pdfimages -list "$pdf" | tail -n +3 | wc -l)
    if [ "$pictures" -lt 2 ]; then
        echo "$pdf: $pictures pictures, expected the window at least twice"
        status=1
    fi
    local text
    # Words as a reader searches them: ligatures spelt out, lines joined.
    text=$(pdftotext -enc UTF-8 "$pdf" - | sed 's/ﬀ/ff/g; s/ﬁ/fi/g; s/ﬂ/fl/g; s/ﬃ/ffi/g; s/ﬄ/ffl/g' | tr -s ' \n' ' ')
    for phrase in "$@"; do
        if ! grep -qF -- "$phrase" <<<"$text"; then
            echo "$pdf: does not say \"$phrase\""
            status=1
        fi
    done
    echo "$pdf: $pages pages, $pictures pictures"
}

check Help.pdf "Corvala" "First steps" "Keypad and keyboard" "How formulas are read" "Registers and history" \
    "The two logs" "Selection lists and commands" "Settings and exports" "Command-line mode" "Automation" \
    "corvala --eval" "Calculator.Application" "Open Help Manual (English Language)"
check Hilfe.pdf "Corvala" "Erste Schritte" "Tasten und Tastatur" "Wie Formeln gelesen werden" \
    "Register und Verlauf" "Die beiden Listen" "Auswahllisten und Befehle" "Einstellungen und Exporte" \
    "Kommandozeilenmodus" "Automatisierung" "corvala --eval" "Calculator.Application" \
    "Öffne die Hilfe Datei (in Deutscher Sprache)"
exit $status
