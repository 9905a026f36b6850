#include "panels/PanelPictures.h"

#include <map>
#include <memory>

#include "platform/Paths.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"

namespace panels {

std::string PanelPictureFolder() { return ExecutableFolder() + "panels/"; }

bool LoadPanelPicture(TImage* image, const std::string& file) {
    // A file that failed once stays failed (an empty entry).
    static std::map<std::string, std::unique_ptr<TPicture>> decoded;
    auto [it, added] = decoded.try_emplace(file);
    if (added) {
        auto picture = std::make_unique<TPicture>();
        try {
            picture->LoadFromFile(PanelPictureFolder() + file);
            it->second = std::move(picture);
        } catch (const std::exception&) {
        }
    }
    if (!it->second)
        return false;
    image->Picture()->Assign(*it->second);
    return true;
}

} // namespace panels
