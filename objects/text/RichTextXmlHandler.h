// CRichTextXmlHandler: the toolkit's rich-text XML handler with the link
// fields of text runs (see objects/text/RichTextLink.h). Saving writes every run
// that has an address with the attributes "url", "target", "title", "class"
// and "html"; loading takes all five back onto the run. Text objects store
// their text through it, and it replaces the toolkit's XML handler in the
// buffer's handler list from start-up on, so that the editor's clipboard
// keeps the fields too.
//
// Loading refuses XML nested deeper than any rich text is (MaxDepth) before
// the toolkit, which reads and frees the tree recursively, sees it.
#pragma once

#include <wx/richtext/richtextxml.h>

class CRichTextXmlHandler : public wxRichTextXMLHandler
{
    wxDECLARE_DYNAMIC_CLASS(CRichTextXmlHandler);

public:
    // Deeper nesting than tables in boxes in tables ever reach.
    static const int MaxDepth = 200;

    CRichTextXmlHandler();

    // The rich-text XML of buffer as bytes; false when the toolkit failed.
    static bool SaveBuffer(wxRichTextBuffer& buffer, wxMemoryBuffer& bytes);
    // Replaces the content of buffer by the XML bytes; false when they are no
    // rich-text XML (the buffer then holds what the toolkit left in it).
    static bool LoadBuffer(wxRichTextBuffer& buffer, const void* data, size_t length);

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;
};
