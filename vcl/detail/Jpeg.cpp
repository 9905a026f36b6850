#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

#include "vcl/detail/Picture.h"

namespace vcl::detail {

namespace {
struct ErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, err->message);
  longjmp(err->jump, 1);
}

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

// Decodes the opened file into image; false when libjpeg gave up, with its
// message in err. No C++ object of this frame lives across a libjpeg call,
// so the jump back from onError leaves nothing to unwind.
bool decodeInto(FILE* file, ErrorManager& err, QImage& image) {
  jpeg_decompress_struct info{};
  info.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = onError;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Decoded straight into the format windows are drawn in: a picture kept in
  // another is converted, into a new buffer, each time it is drawn.
  info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}
}  // namespace

QImage decodeJpeg(const std::string& path, std::string& error) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "Cannot open file \"" + path + "\"";
    return {};
  }
  ErrorManager err{};
  QImage image;
  if (!decodeInto(file.get(), err, image)) {
    error = std::string("JPEG error: ") + err.message;
    return {};
  }
  return image;
}

}  // namespace vcl::detail
