// Reads arbitrary bytes as lists of the shared value records, as a damaged
// project or clipboard would hand them over: loading must stop cleanly at the
// first error, never allocate from an unchecked count, never recurse without
// bound and never crash. Whatever was read must store and reload to the same
// bytes.
#include "core/wxSerialize.h"
#include "model/Animation.h"
#include "model/AnimationKeyFrame.h"
#include "model/BreakPoint.h"
#include "model/BriselDoc.h"
#include "model/Effect.h"
#include "model/EventEx.h"
#include "model/FileItem.h"
#include "model/HeadLine.h"
#include "model/HotSpot.h"
#include "model/HyperLinkStyle.h"
#include "model/MenuBarItem.h"
#include "model/PopupWindowInfo.h"
#include "model/Style.h"
#include "model/Transition.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The project's file-format version the records read (RecordsDocument.cpp).
extern int g_nFuzzFileVersion;

namespace
{
const int kVersions[] = {100, 104, 105, 119, 120, 289, 290, 305};

// One record of every kind, each as its owning list would hold it.
struct CRecords
{
    CArrayOfEvents events;
    CArrayAnimation animations;
    CArrayTransition transitions;
    CArrayAnimationKeyFrame frames;
    CArrayStyle styles;
    CArrayHyperLinkStyle linkStyles;
    CArrayEffect effects;
    CArrayBreakPoint breakpoints;
    CArrayHotSpot hotSpots;
    CArrayFileItem files;
    CArrayMenuBarItem menus;
    CArrayHeadLine headlines;
    CPopupWindowInfo popup;

    void Serialize(wxSerialize& ar, unsigned kinds)
    {
        if (kinds & 0x001) events.SerializeRecords(ar, CEventEx::MinStoredBytes);
        if (kinds & 0x002) animations.SerializeRecords(ar, CAnimation::MinStoredBytes);
        if (kinds & 0x004) transitions.SerializeRecords(ar, CTransition::MinStoredBytes);
        if (kinds & 0x008) frames.SerializeRecords(ar, CAnimationKeyFrame::MinStoredBytes);
        if (kinds & 0x010) styles.SerializeRecords(ar, CStyle::MinStoredBytes);
        if (kinds & 0x020) linkStyles.SerializeRecords(ar, CHyperLinkStyle::MinStoredBytes);
        if (kinds & 0x040) effects.SerializeRecords(ar, CEffect::MinStoredBytes);
        if (kinds & 0x080) breakpoints.SerializeRecords(ar, CBreakPoint::MinStoredBytes);
        if (kinds & 0x100) hotSpots.SerializeRecords(ar, CHotSpot::MinStoredBytes);
        if (kinds & 0x200) files.SerializeRecords(ar, CFileItem::MinStoredBytes);
        if (kinds & 0x400) menus.SerializeRecords(ar, CMenuBarItem::MinStoredBytes);
        if (kinds & 0x800) headlines.SerializeRecords(ar, CHeadLine::MinStoredBytes);
        if (kinds & 0x1000) popup.Serialize(ar);
    }
};

std::vector<unsigned char> Store(CRecords& records, unsigned kinds)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        records.Serialize(ar, kinds);
        if (!ar.IsOk())
            std::abort();
    }
    const size_t length = static_cast<size_t>(out.GetLength());
    std::vector<unsigned char> bytes(length);
    out.CopyTo(bytes.data(), length);
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    wxInitialize();
    wxLog::EnableLogging(false);
    return 0;
}

// The first byte picks the project's file-format version, the next two the
// kinds of record lists that follow, in a fixed order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    g_nFuzzFileVersion = kVersions[data[0] % (sizeof kVersions / sizeof kVersions[0])];
    const unsigned kinds = (static_cast<unsigned>(data[1]) << 8 | data[2]) & 0x1FFF;

    CRecords records;
    {
        wxMemoryInputStream in(data + 3, size - 3);
        wxSerialize ar(in);
        records.Serialize(ar, kinds);
    }

    // What was read, stored in the newest layout, reads back to the same bytes.
    g_nFuzzFileVersion = CBriselDoc::CurrentFileVersion;
    const std::vector<unsigned char> first = Store(records, kinds);
    CRecords again;
    {
        wxMemoryInputStream in(first.data(), first.size());
        wxSerialize ar(in);
        again.Serialize(ar, kinds);
        if (!ar.IsOk())
            std::abort();
    }
    if (Store(again, kinds) != first)
        std::abort();
    return 0;
}
