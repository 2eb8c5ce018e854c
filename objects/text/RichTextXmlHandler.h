// CRichTextXmlHandler: the toolkit's rich-text XML handler with the link
// fields of text runs (see objects/text/RichTextLink.h). Saving writes every run
// that has an address with the attributes "url", "target", "title", "class"
// and "html"; loading takes all five back onto the run. Text objects store
// their text through it, and it replaces the toolkit's XML handler in the
// buffer's handler list from start-up on, so that the editor's clipboard
// keeps the fields too.
//
// Loading refuses XML nested deeper than any rich text is (MaxDepth) before
// the toolkit, which reads and frees the tree recursively, sees it, and reads
// each font size and indent within its bound (below).
#pragma once

#include <wx/richtext/richtextxml.h>

class CRichTextXmlHandler : public wxRichTextXMLHandler
{
    wxDECLARE_DYNAMIC_CLASS(CRichTextXmlHandler);

public:
    // Deeper nesting than tables in boxes in tables ever reach.
    static const int MaxDepth = 200;
    // The largest font size of a run, either way, in points: the largest
    // whose pixels on the page (4 / 3 of it) the text engine holds in its
    // units (1 / 1024 of a pixel, in an int). A run's font is never drawn
    // larger than FreeType makes glyphs of (CDrawableFontMap) anyway.
    static constexpr int LargestFontPoints = 1572863;
    // The same for a size in pixels.
    static constexpr int LargestFontPixels = 2097151;
    // The largest indent, right indent or sub-indent of a paragraph, either
    // way, in tenths of a millimetre: ten metres, more than the widest text
    // (32,767 pixels, 8.7 metres at the 96 pixels an inch texts are laid
    // out at).
    static constexpr int LargestIndent = 100000;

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
