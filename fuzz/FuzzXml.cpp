// Feeds arbitrary text to the XML reader, writes the tree back and reads that
// again: nothing may crash, leak or run away on damaged data files or feeds.
#include "core/XmlDocument.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace
{
wxString TextOf(const uint8_t* data, size_t size)
{
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
    {
        // Not UTF-8: take the bytes as 8-bit characters, as the file reader's fallback does.
        text.reserve(size);
        for (size_t i = 0; i < size; ++i)
            text += wxUniChar(static_cast<unsigned>(data[i]));
    }
    return text;
}

void Walk(CXmlDocument& doc, CXmlElement* root)
{
    std::vector<CXmlElement*> pending{root};
    while (!pending.empty())
    {
        CXmlElement* element = pending.back();
        pending.pop_back();
        (void)element->GetData();
        (void)element->GetAttribute("name");
        for (CXmlElement* child = doc.GetFirstChild(element); child; child = doc.GetNextSibling(element))
            pending.push_back(child);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool keepWhiteSpace = (data[0] & 1) != 0;
    const wxString text = TextOf(data + 1, size - 1);

    CXmlDocument doc;
    doc.m_KeepWhiteSpace = keepWhiteSpace;
    doc.Parse(text);
    Walk(doc, &doc.m_Root);
    const wxString generated = doc.Generate();

    CXmlDocument again;
    again.Parse(generated);
    Walk(again, &again.m_Root);
    if (!again.m_Root.m_Children.empty())
    {
        CXmlElement* first = again.m_Root.m_Children.front();
        CXmlElement* inner = first->m_Children.empty() ? first : first->m_Children.back();
        again.DeleteElement(inner, nullptr);
    }
    (void)again.Generate();

    (void)CXmlDocument::EscapeXML(text, true);
    (void)CXmlElement::UnescapeXML(text);
    CXmlElement attributes;
    attributes.ParseAttributes(text);
    attributes.RenderAttributes();
    return 0;
}
