#pragma once
// The words the dialogs and screens show, read once from the dictionary
// asset "fonts/text_en.plist". A key the asset lacks reads "Undefined".
#include <map>
#include <string>

#include "engine/base/Object.h"

class TextFactory : public engine::Object {
public:
    static TextFactory* sharedInstance();
    static void purge();

    ~TextFactory() override;
    // Loads the dictionary and logs its "test" text; always succeeds (an
    // unreadable asset leaves the dictionary empty).
    virtual bool init();

    // Owned by the factory; valid while it lives.
    const char* get(const char* key) const;
    const char* get(const std::string& key) const;

private:
    TextFactory() = default;
    std::map<std::string, std::string> m_dictionary;
};
