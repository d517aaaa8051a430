#pragma once
// Templates and scenes by resource path, loaded once and kept for the engine's life:
// "prefabs/bagyzt" is <asset root>/prefabs/bagyzt.json, a scene name "mainScene" is
// <asset root>/scenes/mainScene.json (file format: TemplateLoader.h). A template is never part of
// the scene; copy it in with instantiate. A missing or bad file is an error in the log naming the
// file and the object path, and a null result.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

class Resources {
public:
    Resources();
    ~Resources();

    const Object* loadTemplate(std::string_view path);
    // The holder whose children are the scene's top-level objects.
    const Object* loadScene(std::string_view name);
    // A copy of the template under `parent` (null: the top of the scene); null when it is missing.
    Object* instantiate(std::string_view path, Object* parent = nullptr);

    // The errors of the last load that failed (tests read them; the log has them too).
    const std::vector<std::string>& lastErrors() const { return lastErrors_; }
    void clear();

    // For the loader: a template included by another file; `why` says why it is missing.
    const Object* loadNested(const std::string& path, std::string& why);

private:
    struct Entry {
        std::unique_ptr<Object> root;
        std::vector<std::string> errors;
    };
    const Object* load(const std::string& key, const std::string& resourcePath, bool isScene, bool report,
                       std::string* why);

    std::map<std::string, Entry, std::less<>> cache_;
    std::vector<std::string> loading_;
    std::vector<std::string> lastErrors_;
    uint64_t generation_ = 0;
};

// On the running engine.
const Object* loadTemplate(std::string_view path);
Object* instantiate(std::string_view templatePath, Object* parent = nullptr);

}  // namespace engine
