// The gallery kinds: photo album, photo gallery and slide show.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    {"CWebPhotoAlbum", 16025, EKindGroup::Images, 3, 3, wxTRANSLATE("Photo Album"), nullptr,
     "toolbox_photoalbum_png", 100, 100, nullptr, true, EKindInsertion::Box},
    {"CWebPhotoGallery", 16026, EKindGroup::Images, 4, 4, wxTRANSLATE("Photo Gallery"), nullptr,
     "toolbox_gallery_png", 100, 100, nullptr, true, EKindInsertion::Box},
    {"CWebSlideShow", 16031, EKindGroup::Images, 7, 7, wxTRANSLATE("Slide Show"), nullptr, "toolbox_slideshow_png",
     100, 100, nullptr, true, EKindInsertion::Box},
};
} // namespace

CKindFamily GalleryKinds()
{
    return {kKinds, std::size(kKinds)};
}
