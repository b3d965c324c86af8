/*
 * Builds the introspection XML for the automation interface from the constants in the header,
 * nesting annotations in an interface element and that element in a full document.
 */
#include "window_logic/automation_names.h"

namespace corvala {

namespace {

// Values go in unescaped, so they must not contain quotes, ampersands or angle brackets. The name
// ClassId becomes Calculator.Application.ClassId.
std::string Annotation(std::string_view name, std::string_view value) {
    return "    <annotation name=\"" + std::string(kServiceName) + "." + std::string(name) + "\" value=\"" +
           std::string(value) + "\"/>\n";
}

}  // namespace

std::string CalculatorInterfaceXml() {
    return "  <interface name=\"" + std::string(kInterfaceName) + "\">\n" + Annotation("InterfaceId", kInterfaceId) +
           Annotation("ClassId", kClassId) + Annotation("TypeLibrary", kTypeLibraryName) +
           Annotation("TypeLibraryId", kTypeLibraryId) + "  </interface>\n";
}

// Reuses the interface element, so both texts carry the same ids.
std::string CalculatorDescriptionXml() {
    return "<!DOCTYPE node PUBLIC \"-//freedesktop//DTD D-BUS Object Introspection 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd\">\n"
           "<node>\n" +
           CalculatorInterfaceXml() + "</node>\n";
}

}  // namespace corvala
