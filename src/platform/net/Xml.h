#pragma once
// Reading small XML documents: no DTD processing and no entity expansion beyond the five
// predefined ones.
#include <string>

#include <pugixml.hpp>

namespace platform {

// Parses `text` into `doc`; false (with a reason) when it is not well-formed XML.
bool parseXml(const std::string& text, pugi::xml_document& doc, std::string* error = nullptr);

}  // namespace platform
