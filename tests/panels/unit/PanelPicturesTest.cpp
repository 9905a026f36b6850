// The committed panel pictures are real JPEG files of the sizes the windows
// place them at.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

#include "panels/PanelLayout.h"
#include "support/TestProcess.h"

namespace panel_pictures_test {

using namespace panels;

namespace {

struct Size {
    int Width = 0;
    int Height = 0;
};

struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
};

std::optional<Size> jpegSize(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<ErrorManager*>(c->err)->Escape, 1); };
    std::optional<Size> size;
    if (setjmp(errors.Escape) == 0) {
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file.get());
        jpeg_read_header(&info, TRUE);
        size = Size{static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    }
    jpeg_destroy_decompress(&info);
    return size;
}

void expectPicture(const std::string& name, int width, int height) {
    SCOPED_TRACE(name);
    const auto size = jpegSize(testsupport::sourceDir() + "/resources/panels/" + name);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->Width, width);
    EXPECT_EQ(size->Height, height);
}

} // namespace

TEST(PanelPictures, EveryPictureExistsWithItsSize) {
    for (const auto& m : ModelLayouts())
        expectPicture(m.PanelPicture, PanelWidth, PanelHeight);
    for (const char* name :
         {pictures::PortGreen, pictures::PortOrange, pictures::ConsoleLink, pictures::MgmtLink, pictures::SDCardLink})
        expectPicture(name, LinkPictureWidth, LinkPictureHeight);
    expectPicture(pictures::PoEButton, PoEButtonSize, PoEButtonSize);
    expectPicture(pictures::AboutLogo, 32, 32);
}

} // namespace panel_pictures_test
