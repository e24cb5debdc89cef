/*
 * Serves texts by key from one dictionary, which is filled when the shared object is first asked
 * for. Later calls reuse that object until purge() drops it; the next request then builds a new
 * one and reads the asset again.
 */
#include "core/TextFactory.h"

#include "engine/base/Log.h"
#include "engine/resources/PropertyList.h"
#include "engine/runtime/Context.h"

namespace {
TextFactory* s_shared = nullptr;
const char* const kUndefined = "Undefined";
}  // namespace

TextFactory* TextFactory::sharedInstance() {
    if (!s_shared) {
        s_shared = new TextFactory();
        s_shared->init();
    }
    return s_shared;
}

void TextFactory::purge() {
    // The shared pointer is cleared before the release, so code run by the release never finds the
    // old object through it.
    TextFactory* old = s_shared;
    s_shared = nullptr;
    if (old) old->release();
}

TextFactory::~TextFactory() = default;

bool TextFactory::init() {
    engine::log("[TextFactory] Read file");
    const engine::ValueMap dict =
        engine::PropertyList::readFile(engine::Context::current().files(), "fonts/text_en.plist");
    for (const auto& entry : dict) {
        // Texts are strings; a number written as a value still reads as its text.
        if (entry.second.isString() || entry.second.isNumber()) m_dictionary[entry.first] = entry.second.asString();
    }
    engine::log("[TextFactory] %s", get("test"));
    return true;
}

const char* TextFactory::get(const char* key) const {
    if (!key) return kUndefined;
    auto it = m_dictionary.find(key);
    return it == m_dictionary.end() ? kUndefined : it->second.c_str();
}

// Goes through the C string, so a key with a zero byte inside is looked up only up to that byte.
const char* TextFactory::get(const std::string& key) const { return get(key.c_str()); }
