#pragma once
// A node that shows a line of text. Code that only needs the text (a
// count-up action, say) reaches any label through this interface:
//   if (auto* text = dynamic_cast<engine::TextHolder*>(node)) text->setString("12");
#include <string>

namespace engine {

class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual std::string getString() const = 0;
    virtual void setString(const std::string& text) = 0;
};

}  // namespace engine
