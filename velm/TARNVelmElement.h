// The base of every element of the definition tree.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <boost/property_tree/ptree.hpp>

namespace VELM {

class CTARNVelmSettings;
class CTARNVelmCategory;
class CTARNVelmParameter;
class CTARNVelmSpinBox;
class CTARNVelmTextBox;
class CTARNVelmRadioButton;
class CTARNVelmCheckBox;
class CTARNVelmComboBox;
class CTARNVelmRange;
class CTARNVelmOther;
class CTARNVelmFixedMemPool;

// One node of the reader's tree: the tag and its subtree.
using PropertyNode = boost::property_tree::ptree::value_type;

class CTARNVelmElement {
public:
  CTARNVelmElement() = default;
  CTARNVelmElement(const CTARNVelmElement&) = delete;
  CTARNVelmElement& operator=(const CTARNVelmElement&) = delete;
  virtual ~CTARNVelmElement();

  // Each class answers exactly one query with itself; the others give null.
  virtual CTARNVelmSettings* AsSettings();
  virtual CTARNVelmCategory* AsCategory();
  virtual CTARNVelmParameter* AsParameter();
  virtual CTARNVelmSpinBox* AsSpinBox();
  virtual CTARNVelmTextBox* AsTextBox();
  virtual CTARNVelmRadioButton* AsRadioButton();
  virtual CTARNVelmCheckBox* AsCheckBox();
  virtual CTARNVelmComboBox* AsComboBox();
  virtual CTARNVelmRange* AsRange();
  virtual CTARNVelmOther* AsOther();
  virtual CTARNVelmFixedMemPool* AsFixedMemPool();

  // Each child clears its own children first, then is destroyed.
  virtual void ClearChildren();
  virtual void Load(const PropertyNode& node, CTARNVelmElement* parent) = 0;
  virtual const std::string& GetName() const = 0;
  // Takes ownership of `element` when `name` is free; false leaves it with the caller.
  virtual bool AddChild(const std::string& name, CTARNVelmElement* element);

  CTARNVelmElement* FindChild(const std::string& name) const;
  CTARNVelmElement* FindChildOfChild(const std::string& first, const std::string& second) const;

  CTARNVelmElement* parent = nullptr;
  std::map<std::string, std::unique_ptr<CTARNVelmElement>> children;
  std::string value;

protected:
  // Loads `child` from `node` with this element as parent and adds it under
  // its name. The adopted child, or null when the name was taken (the child
  // is then destroyed).
  CTARNVelmElement* AdoptChild(std::unique_ptr<CTARNVelmElement> child, const PropertyNode& node);
  // One step of the child loop: the element the factory makes for the tag, adopted.
  void LoadChildElement(const PropertyNode& node);
  void LoadChildElements(const PropertyNode& node);
};

}  // namespace VELM
