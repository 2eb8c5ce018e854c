// CObjectRowTarget: what an inspector row keeps of the object it edits: the
// document, the page and the object's id, never the object itself. The row
// looks the object up each time it acts, so a row that outlives its object
// (the object deleted, cut, or recreated by an undo) finds the object now
// on the page under that id, or nothing, instead of reading freed memory.
//
// CObjectItemsTarget adds the one list of the object the row's dialog opens
// on (its menu items, hot spots...), read through the object found.
#pragma once

#include <functional>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;

class CObjectRowTarget
{
public:
    // The object whose value the row edits, with its document and page;
    // null: a row of its own (the page's, or one made without an object),
    // whose document and page stay as they were set.
    void SetObject(const CBriselObject* object);
    // The object on the row's page with the row's id; null for a row without
    // an object and for an object no longer on the page.
    CBriselObject* FindObject() const;
    template <class Kind> Kind* FindObjectAs() const { return dynamic_cast<Kind*>(FindObject()); }
    // Whether the row was made for an object.
    bool ForObject() const { return m_bForObject; }
    // A row made for an object that is no longer on its page: its button
    // does nothing.
    bool ObjectGone() const { return m_bForObject && !FindObject(); }

    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;

protected:
    ~CObjectRowTarget() = default;

private:
    bool m_bForObject = false;
    int m_nObjectID = -1;
};

template <class Items>
class CObjectItemsTarget : public CObjectRowTarget
{
public:
    // The row edits the list member of object (a member of Owner, the kind
    // or one it is built on).
    template <class Kind, class Owner>
    void SetObjectItems(const Kind* object, Items Owner::*member)
    {
        SetObject(object);
        m_read = [member](CBriselObject* found) -> Items* {
            Owner* owner = dynamic_cast<Owner*>(found);
            return owner ? &(owner->*member) : nullptr;
        };
    }
    // The object's list as it is now; null for a row without an object and
    // for an object no longer on the page.
    Items* FindObjectItems() const
    {
        CBriselObject* found = FindObject();
        return found && m_read ? m_read(found) : nullptr;
    }

protected:
    ~CObjectItemsTarget() = default;

private:
    std::function<Items*(CBriselObject*)> m_read;
};
