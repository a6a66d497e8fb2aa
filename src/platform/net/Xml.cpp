/*
 * Thin wrapper over pugixml in which the document owns the tree and an element is a bare node
 * pointer, so a null one yields empty strings and further null elements, and lookups can be
 * chained unchecked.
 */
#include "platform/net/Xml.h"

#include <pugixml.hpp>

namespace platform {

std::string XmlElement::name() const {
  return pugi::xml_node(node_).name();
}

std::string XmlElement::text() const {
  return pugi::xml_node(node_).text().get();
}

std::string XmlElement::attribute(const std::string& name) const {
  return pugi::xml_node(node_).attribute(name.c_str()).value();
}

XmlElement XmlElement::child(const std::string& name) const {
  return XmlElement(pugi::xml_node(node_).child(name.c_str()).internal_object());
}

XmlDocument::XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::parse(const std::string& text, std::string* error) {
  // parse_default leaves out parse_doctype: a DOCTYPE is skipped, never interpreted, and
  // only the predefined and numeric character references are expanded.
  const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
  // Loading replaces the previous tree, so elements taken from an earlier parse must not be used
  // after this.
  const pugi::xml_parse_result result =
      doc_->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (result) return true;
  if (error) *error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
  // pugixml keeps the nodes read before the error; dropping them makes root() empty after a
  // failure.
  doc_->reset();
  return false;
}

XmlElement XmlDocument::root() const {
  return XmlElement(doc_->document_element().internal_object());
}

}  // namespace platform
