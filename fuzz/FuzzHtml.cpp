// Fuzz target of the HTML reader and its writers: any bytes, read as UTF-8
// (or Latin-1 when they are not UTF-8), must parse, write and re-parse
// without a crash, a hang or a sanitizer report.
#include "core/HtmlParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0)
        text = wxString(bytes, wxConvISO8859_1, size);

    CHtmlParser parser;
    parser.m_PageName = "fuzz";
    {
        auto document = parser.Parse(text);
        wxString plain;
        document->m_Nodes.ExtractText(plain);
        const int width = size > 0 ? static_cast<int8_t>(data[0]) * 7 : 0;
        const int height = size > 1 ? static_cast<int8_t>(data[1]) * 5 : 0;
        document->m_Nodes.MakeRelative(width, height);
        wxString html;
        int level = 0;
        document->m_Nodes.WriteHTML(html, level);
        if (level != 0)
            __builtin_trap();
        // What the beautifier wrote is read again, as the layer object does.
        auto again = parser.Parse(html);
        wxString xml;
        again->m_Nodes.WriteXML(xml);
    }
    {
        auto document = parser.Parse(text);
        wxString xml;
        document->m_Nodes.WriteXML(xml);
        (void)document->m_Nodes.FindElement("body");
    }
    return 0;
}
