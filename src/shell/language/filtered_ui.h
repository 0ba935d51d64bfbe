#pragma once
// Labels that mask blocked words and input fields that report them. Add them after the label or field.
#include <string>

#include "engine/component.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Text;
}

namespace shell {

class TextFilter;

class UIBase : public engine::Component {
 public:
  std::string customFilter;  // empty: the default filter

  TextFilter& GetFilter() const;
};

class FilteredLabelBase : public UIBase {
 public:
  char16_t replaceChar = u'*';

  std::string FilterContent(const std::string& content) const;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
};

class FilteredText final : public FilteredLabelBase {
 public:
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void OnCreated() override;

 private:
  engine::Handle<engine::Text> text_;
};

class BlockedInputBase : public UIBase {
 public:
  // True when the text is acceptable.
  engine::UiEvent<bool> onValidation;

  virtual void CheckValid(const std::string& content);
};

// Checks its field's text each time the editing ends.
class BlockedTextInput final : public BlockedInputBase {
 public:
  void OnCreated() override;
};

// The engine has one kind of label and one kind of input field.
using FilteredRichText = FilteredText;
using BlockedRichTextInput = BlockedTextInput;

}  // namespace shell
