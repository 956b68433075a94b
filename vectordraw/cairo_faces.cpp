// Font files opened through FreeType for cairo, once per process; see cairo_faces.h.
#include "vectordraw/cairo_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <utility>

namespace vectordraw {

namespace {

// A single store for the process, reached only through Store(); the mutex guards both the library
// and the map.
struct FaceStore {
  std::mutex mutex;
  FT_Library library = nullptr;
  std::map<std::pair<std::string, int>, cairo_font_face_t*> faces;
};

FaceStore& Store() {
  static FaceStore store;
  return store;
}

}  // namespace

cairo_font_face_t* CairoFace(const std::string& file, int index) {
  FaceStore& store = Store();
  std::lock_guard<std::mutex> hold(store.mutex);
  // A first lookup inserts a null slot. A failed open leaves it null, so a later call tries the
  // file again.
  cairo_font_face_t*& slot = store.faces[{file, index}];
  if (slot != nullptr) return slot;
  // FreeType is started on the first miss. After a failure the handle is reset to null, so the
  // next call retries.
  if (store.library == nullptr && FT_Init_FreeType(&store.library) != 0) {
    store.library = nullptr;
    return nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(store.library, file.c_str(), index, &face) != 0) return nullptr;
  // The cairo face wraps the FreeType face; neither is released, because slots last for the whole
  // run.
  slot = cairo_ft_font_face_create_for_ft_face(face, 0);
  return slot;
}

}  // namespace vectordraw
