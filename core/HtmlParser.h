// The program's own lenient HTML reader. It turns HTML text (generated pages,
// HTML snippets typed by the user, pages being imported) into a tree of nodes
// and writes that tree back as indented HTML or as XHTML, extracts its plain
// text and turns pixel positions into percentages.
//
// The reader never rejects input: whatever does not look like a tag is text,
// unknown constructs become elements or comments, closing tags that match
// nothing are dropped. The only error it records is a script, style or PHP
// block that is never closed; it never shows anything itself, because it also
// runs on the import's worker thread: the caller reads HasError() and
// GetErrorText() and tells the user.
#pragma once

#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CHtmlParser
{
public:
    // Node type numbers returned by GetType().
    enum
    {
        NodeElement = 1,
        NodeElementClose = 2,
        NodeComment = 3,
        NodeScript = 4,
        NodeStyleSheet = 5,
        NodeText = 6,
        NodeSgmlComment = 7,
        NodePHP = 8
    };

    class CHtmlElement;

    class CHtmlNode
    {
    public:
        CHtmlNode() = default;
        CHtmlNode(const CHtmlNode&) = delete;
        CHtmlNode& operator=(const CHtmlNode&) = delete;
        virtual ~CHtmlNode() = default;

        virtual int GetType() const = 0;
        // Appends the node as indented HTML; level is the indentation level
        // (three blanks each) and is the same again on return.
        virtual void WriteHTML(wxString& out, int& level) = 0;
        // Appends the node as XHTML.
        virtual void WriteXML(wxString& out) = 0;
        // Appends the plain text of the node.
        virtual void ExtractText(wxString& out);
        // Turns pixel positions and sizes into percentages of width x height.
        virtual void MakeRelative(int width, int height);

        CHtmlElement* GetParent() const { return m_Parent; }

        // The element whose children hold the node; null at the top level.
        CHtmlElement* m_Parent = nullptr;
    };

    class CHtmlAttribute
    {
    public:
        CHtmlAttribute(const wxString& name, const wxString& value);
        virtual ~CHtmlAttribute() = default;

        const wxString& GetName() const { return m_Name; }
        wxString GetValue() const { return m_Value; }
        // The attribute as written in a tag: name="value" (or the PHP code
        // that stood in the tag).
        wxString ToString() const;

        wxString m_Name;  // as read, case preserved
        wxString m_Value; // as read, without quotes, entities not decoded
    };

    // The attributes of one element, in source order; repeated names all stay.
    class CHtmlAttributeCollection
    {
    public:
        CHtmlAttributeCollection() = default;
        CHtmlAttributeCollection(const CHtmlAttributeCollection&) = delete;
        CHtmlAttributeCollection& operator=(const CHtmlAttributeCollection&) = delete;
        virtual ~CHtmlAttributeCollection() = default;

        size_t GetCount() const { return m_Attributes.size(); }
        // Null for an index out of range.
        CHtmlAttribute* Item(size_t index) const;
        CHtmlAttribute* Add(const wxString& name, const wxString& value);
        void RemoveAt(size_t index);
        // The first attribute whose name equals name ignoring case, or null.
        CHtmlAttribute* GetAttribute(const wxString& name) const;

    private:
        std::vector<std::unique_ptr<CHtmlAttribute>> m_Attributes;
    };

    // An ordered list of nodes that owns them; deleting it deletes whole
    // subtrees (without recursion, so that deep trees cannot exhaust the stack).
    class CHtmlNodeCollection
    {
    public:
        explicit CHtmlNodeCollection(CHtmlElement* owner = nullptr);
        CHtmlNodeCollection(const CHtmlNodeCollection&) = delete;
        CHtmlNodeCollection& operator=(const CHtmlNodeCollection&) = delete;
        virtual ~CHtmlNodeCollection();

        size_t GetCount() const { return m_Nodes.size(); }
        bool IsEmpty() const { return m_Nodes.empty(); }
        // Null for an index out of range.
        CHtmlNode* Item(size_t index) const;
        // Appends node, which the collection then owns, and makes the owner
        // its parent.
        void Add(CHtmlNode* node);

        // The first element named name (ignoring case) among the nodes of the
        // collection and their direct children, or null.
        CHtmlElement* FindElement(const wxString& name) const;

        void WriteHTML(wxString& out, int& level);
        void WriteXML(wxString& out);
        void ExtractText(wxString& out);
        void MakeRelative(int width, int height);

        CHtmlElement* m_Owner; // null for a document's top level

    private:
        friend class CHtmlParser;
        std::vector<CHtmlNode*> m_Nodes;
    };

    class CHtmlElement : public CHtmlNode
    {
    public:
        explicit CHtmlElement(const wxString& tagName);

        int GetType() const override { return NodeElement; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        void ExtractText(wxString& out) override;
        void MakeRelative(int width, int height) override;

        const wxString& GetElementName() const { return m_TagName; }
        CHtmlAttributeCollection* GetAttributes() { return &m_Attributes; }
        // The value of the first attribute called name (ignoring case), or "".
        wxString GetAttribute(const wxString& name) const;
        CHtmlNodeCollection* GetChildren() const { return m_Children.get(); }
        bool HasChildren() const { return !m_Children->IsEmpty(); }

        std::unique_ptr<CHtmlNodeCollection> m_Children;
        CHtmlAttributeCollection m_Attributes;
        wxString m_TagName;        // exactly as read
        bool m_SelfClosing = false; // the tag ended with "/>"
        bool m_Closed = false;      // a matching closing tag has been seen

    private:
        // Steps of the writers that do not descend into the children; the
        // public writers walk the subtree with an explicit stack.
        void WriteHTMLStart(wxString& out, int level);
        void WriteHTMLEnd(wxString& out, int level);
        wxString WriteXMLStart(wxString& out);
        void RelativeAttributes(int width, int height, bool nested);
        bool IsScriptInHead() const;
    };

    // A closing tag; exists only while the tree is built.
    class CHtmlElementClose : public CHtmlNode
    {
    public:
        explicit CHtmlElementClose(const wxString& tagName) : m_TagName(tagName) {}
        int GetType() const override { return NodeElementClose; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;

        wxString m_TagName;
    };

    // A comment from "<!--" to "-->"; m_Text is its content.
    class CHtmlComment : public CHtmlNode
    {
    public:
        explicit CHtmlComment(const wxString& text) : m_Text(text) {}
        int GetType() const override { return NodeComment; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        wxString GetText() const { return m_Text; }

        wxString m_Text;
    };

    // Any other "<!...>" construct, such as a document type declaration;
    // m_Text is what stands between "<!" and ">".
    class CSgmlComment : public CHtmlComment
    {
    public:
        explicit CSgmlComment(const wxString& text) : CHtmlComment(text) {}
        int GetType() const override { return NodeSgmlComment; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
    };

    // The raw text of a script element.
    class CHtmlScript : public CHtmlNode
    {
    public:
        explicit CHtmlScript(const wxString& text) : m_Text(text) {}
        int GetType() const override { return NodeScript; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        wxString GetText() const { return m_Text; }

        wxString m_Text;
    };

    // The raw text of a style element.
    class CHtmlStyleSheet : public CHtmlNode
    {
    public:
        explicit CHtmlStyleSheet(const wxString& text) : m_Text(text) {}
        int GetType() const override { return NodeStyleSheet; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        wxString GetText() const { return m_Text; }

        wxString m_Text;
    };

    // Text between tags, exactly as in the source.
    class CHtmlText : public CHtmlNode
    {
    public:
        explicit CHtmlText(const wxString& text) : m_Text(text) {}
        int GetType() const override { return NodeText; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        void ExtractText(wxString& out) override;
        wxString GetText() const { return m_Text; }

        wxString m_Text;
    };

    // The raw code of a PHP block, without "<?php" and "?>".
    class CHtmlPHP : public CHtmlNode
    {
    public:
        explicit CHtmlPHP(const wxString& text) : m_Text(text) {}
        int GetType() const override { return NodePHP; }
        void WriteHTML(wxString& out, int& level) override;
        void WriteXML(wxString& out) override;
        wxString GetText() const { return m_Text; }

        wxString m_Text;
    };

    class CHtmlDocument
    {
    public:
        CHtmlDocument() = default;
        CHtmlDocument(const CHtmlDocument&) = delete;
        CHtmlDocument& operator=(const CHtmlDocument&) = delete;
        virtual ~CHtmlDocument() = default;

        CHtmlNodeCollection m_Nodes; // the top level
    };

    CHtmlParser() = default;
    CHtmlParser(const CHtmlParser&) = delete;
    CHtmlParser& operator=(const CHtmlParser&) = delete;
    virtual ~CHtmlParser() = default;

    // Reads the whole text into a new document. Never fails; an unclosed
    // script, style or PHP block takes the rest of the text and is recorded
    // as an error.
    std::unique_ptr<CHtmlDocument> Parse(const wxString& text);

    // Whether the last Parse met a block that is never closed, and the
    // message for the user.
    bool HasError() const { return m_Error; }
    const wxString& GetErrorText() const { return m_ErrorText; }

    // Name of the page being read, named in the error text when not empty.
    wxString m_PageName;

protected:
    wchar_t GetChar();
    wchar_t ParseTag(CHtmlNode** node);
    wchar_t ParseText(CHtmlNode** node, wchar_t ch);
    wchar_t ExtractName(wxString& out, wchar_t ch);
    wchar_t ExtractValue(wxString& out, wchar_t ch, bool& selfClosing);
    wchar_t ExtractComment(wxString& out, wchar_t ch);
    wchar_t ExtractSGMLComment(wxString& out, wchar_t ch);
    wchar_t ExtractPHP(wxString& out, wchar_t ch);
    wchar_t ExtractScript(wxString& out, wchar_t ch);
    wchar_t ExtractStyle(wxString& out, wchar_t ch);
    wchar_t ExtractUntil(const wxString& marker, wxString& out, wchar_t ch, const wxString& message);
    void MoveNodesDown(CHtmlNodeCollection& collection, const wxString& name);

    // Each receives a new node, which it adds to the document (or deletes).
    virtual void OnText(CHtmlDocument& document, CHtmlText* node);
    virtual void OnScript(CHtmlDocument& document, CHtmlScript* node);
    virtual void OnPHP(CHtmlDocument& document, CHtmlPHP* node);
    virtual void OnStyleSheet(CHtmlDocument& document, CHtmlStyleSheet* node);
    virtual void OnElementOpen(CHtmlDocument& document, CHtmlElement* node);
    virtual void OnElementClose(CHtmlDocument& document, CHtmlElementClose* node);
    virtual void OnComment(CHtmlDocument& document, CHtmlComment* node);
    virtual void OnSgmlComment(CHtmlDocument& document, CSgmlComment* node);

private:
    wchar_t SkipBlanks(wchar_t ch);
    void RecordUnclosed(const wxString& message);

    size_t m_Position = 0;
    std::wstring m_Source;
    bool m_Error = false;
    wxString m_ErrorText;

    // Open elements of the top-level collection by lower-case name, so that a
    // closing tag finds its element without scanning the whole page again
    // (a hostile page of many unmatched closing tags would otherwise take
    // quadratic time). Each entry is the element's index and address; stale
    // entries are skipped when met.
    const CHtmlNodeCollection* m_IndexedCollection = nullptr;
    size_t m_IndexedCount = 0;
    std::unordered_map<std::wstring, std::vector<std::pair<size_t, CHtmlElement*>>> m_OpenElements;
};
