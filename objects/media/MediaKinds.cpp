// The media kinds: Flash, the media player (also as HTML5 audio and video),
// Vimeo and YouTube, all built.
#include "objects/KindDescriptor.h"
#include "objects/KindFamilies.h"
#include "objects/media/MediaKinds.h"
#include "objects/media/WebAudioVideo.h"

#include <wx/translation.h>

#include <iterator>

namespace
{
void SetUpAudio(CBriselObject* object, CBriselDoc*, CBriselPageItem*)
{
    if (auto* player = wxDynamicCast(object, CWebAudioVideo))
    {
        player->m_nType = HTML5Audio;
        player->UpdateLogo();
    }
}

// The media player tool makes a player that browsers play: the HTML5
// video element. The Flash type stays a choice of the inspector for the
// sites that bring a Flash player of their own.
void SetUpVideo(CBriselObject* object, CBriselDoc*, CBriselPageItem*)
{
    if (auto* player = wxDynamicCast(object, CWebAudioVideo))
    {
        player->m_nType = HTML5Video;
        player->UpdateLogo();
    }
}

// class, tool, group, toolbox place, menu place, label, menu label, icon,
// drop size, set-up, built, insertion
const CKindDescriptor kKinds[] = {
    KindDrawsText({"CWebFlash", 16017, EKindGroup::Media, 1, 1, wxTRANSLATE("Flash"), nullptr, "toolbox_flash_png", 100, 100,
     nullptr, true, EKindInsertion::Box}),
    // The player types 4 (HTML5 audio) and 5 (HTML5 video).
    KindDrawsText({"CWebAudioVideo", 16102, EKindGroup::Media, 2, 2, wxTRANSLATE("HTML5 Audio"), nullptr,
     "toolbox_html5_audio_png", 100, 100, SetUpAudio, true, EKindInsertion::Box}),
    KindDrawsText({"CWebAudioVideo", 16103, EKindGroup::Media, 3, 3, wxTRANSLATE("HTML5 Video"), nullptr,
     "toolbox_html5_video_png", 100, 100, SetUpVideo, true, EKindInsertion::Box}),
    KindDrawsText({"CWebAudioVideo", MediaTools::MediaPlayerToolId, EKindGroup::Media, 4, 4, wxTRANSLATE("Media Player"), nullptr,
     "toolbox_audiovideo_png", 100, 100, SetUpVideo, true, EKindInsertion::Box}),
    {"CWebVimeo", 16015, EKindGroup::Media, 5, 5, wxTRANSLATE("Vimeo"), nullptr, "toolbox_vimeo_png", 100, 100,
     nullptr, true, EKindInsertion::Box},
    {"CWebYouTube", 16072, EKindGroup::Media, 6, 6, wxTRANSLATE("YouTube"), nullptr, "toolbox_youtube_png", 100, 100,
     nullptr, true, EKindInsertion::Box},
};
} // namespace

CKindFamily MediaKinds()
{
    return {kKinds, std::size(kKinds)};
}
