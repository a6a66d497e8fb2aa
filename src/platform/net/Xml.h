#pragma once
// Reading small XML documents: no DTD processing and no entity expansion beyond the five
// predefined ones. The game sees elements, their attributes and text, not the parser.
#include <memory>
#include <string>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace platform {

// An element of a parsed document; an empty one (false) where none was found. Valid while
// its document lives.
class XmlElement {
 public:
  XmlElement() = default;
  explicit operator bool() const { return node_ != nullptr; }
  std::string name() const;
  std::string text() const;
  // The attribute's value; empty when it is missing.
  std::string attribute(const std::string& name) const;
  // The first child element of that name.
  XmlElement child(const std::string& name) const;

 private:
  friend class XmlDocument;
  explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
  pugi::xml_node_struct* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // Parses `text`; false (with a reason, and an empty document) when it is not well-formed.
  bool parse(const std::string& text, std::string* error = nullptr);
  // The document's root element; empty before a successful parse.
  XmlElement root() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace platform
