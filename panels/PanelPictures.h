#pragma once
// The pictures of the front panels, loaded from the "panels" folder beside
// the program. Each file is decoded once per process; images share it.

#include <string>

class TImage;

namespace panels {

std::string PanelPictureFolder();

// Puts the picture file into the image; false when it is missing or cannot
// be decoded (the image then stays empty).
bool LoadPanelPicture(TImage* image, const std::string& file);

} // namespace panels
