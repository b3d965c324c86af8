#pragma once

#include <string>
#include <string_view>

namespace corvala {

// How automation clients find the calculator on the session bus. The three ids were chosen once and
// never change, so a client that recorded them keeps working with every build.
inline constexpr std::string_view kServiceName = "Calculator.Application";
inline constexpr std::string_view kFactoryPath = "/Calculator/Application";
inline constexpr std::string_view kInstancesPath = "/Calculator/Application/Instances";
inline constexpr std::string_view kInterfaceName = "Calculator.Application.ICalculator";
inline constexpr std::string_view kTypeLibraryName = "Calculator";
inline constexpr std::string_view kInterfaceId = "{4C69DF4F-9E70-4AED-A801-E7625CAD4964}";
inline constexpr std::string_view kClassId = "{575349D0-6EA6-4EA5-AC9B-1321C97B03B7}";
inline constexpr std::string_view kTypeLibraryId = "{113CE4DA-B64C-4B7E-8487-E878CDA5D95E}";

// The introspection element of ICalculator: no methods, properties or signals, only the ids.
std::string CalculatorInterfaceXml();

// A whole introspection document with ICalculator, as installed for clients to read.
std::string CalculatorDescriptionXml();

}  // namespace corvala
