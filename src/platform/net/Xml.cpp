#include "platform/net/Xml.h"

namespace platform {

bool parseXml(const std::string& text, pugi::xml_document& doc, std::string* error) {
  // parse_default leaves out parse_doctype: a DOCTYPE is skipped, never interpreted, and
  // only the predefined and numeric character references are expanded.
  const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (result) return true;
  if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
  doc.reset();
  return false;
}

}  // namespace platform
