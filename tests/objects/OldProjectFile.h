// A whole project file as the program of an older file version wrote it:
// one page "index" whose object records the caller writes, and the document
// and page records holding the items that version had. For seeds of the
// project fuzzer at the version gates of a kind's record.
#pragma once

#include "core/wxSerialize.h"
#include "model/BriselDoc.h"

#include <wx/mstream.h>

#include <functional>
#include <vector>

namespace archivetest
{
// writeObjects writes `count` records, each its class name then its record.
inline std::vector<unsigned char> WriteOldProject(CBriselDoc& doc, int version, int count,
                                                  const std::function<void(wxSerialize&)>& writeObjects)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out, 1, wxEmptyString);
        ar.SetUserData(&doc);
        ar << version << wxString() << 1;
        ar << wxString("index") << 0 << false << false << wxString() << 0;
        // The page record.
        ar << version << wxString("Objects of old");
        for (int i = 0; i < 6; ++i)
        {
            wxColour colour(static_cast<unsigned char>(i), 2, 3);
            SerializeColor(ar, colour);
        }
        ar << 2 << wxString() << wxSize(800, 600) << wxString("Verdana") << 12;
        ar << wxString() << wxString() << wxString() << wxString() << wxString() << wxString() << wxString();
        ar << count;
        writeObjects(ar);
        ar << wxString() << wxString() << wxString() << wxString("php") << wxString() << 3 << true
           << wxString("UTF-8") << 1 << wxString() << false << false << wxString("index") << false << 1 << 2 << 1
           << 1 << 0 << true;
        ar << 0; // guides
        ar << false << false << false << false << wxString() << 0;
        ar << wxString("en") << 3 << 2 << wxDateTime(17, wxDateTime::Mar, 2015, 10, 30, 0) << false << true << false
           << wxString() << 0;
        wxColour gradient(9, 9, 9);
        SerializeColor(ar, gradient);
        ar << 1 << 3 << wxString() << false << false << 1 << 2 << wxString() << wxString() << false << false << 1 << 2
           << 0;
        if (version >= 188)
            ar << wxString("smoothness") << 1 << 2 << false;
        if (version >= 290)
            ar << 0 << true << 320 << 1 << 1 << false << wxString("contain");
        if (version >= 300)
            ar << wxString("1.5");
        // The rest of the document record.
        ar << 0;
        ar << 1 << wxString() << wxString() << wxString() << wxString() << false << false
           << wxString("http://old.example.com/") << 5 << 4;
        ar << 0 << wxString();
        ar << false << wxString("searchindex.js") << 1 << false;
        if (version >= 103)
        {
            for (int i = 0; i < 16; ++i)
            {
                wxColour colour(static_cast<unsigned char>(16 * i), 1, 2);
                SerializeColor(ar, colour);
            }
        }
        if (version >= 188)
        {
            wxArrayString fonts;
            ar << false << wxString("http://old.example.com/");
            SerializeStringArray(ar, fonts);
            ar << false << false << false << false << false << false << false << 0 << false;
        }
        if (version >= 290)
            ar << false << true;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(out.GetLength()));
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}
} // namespace archivetest
