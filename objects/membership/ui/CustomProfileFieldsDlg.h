// The custom profile fields dialogs: CCustomProfileFieldsDlg lists the
// fields (type and title) with Add, Edit, Remove, Move Up, Move Down and
// Apply to All; CAddCustomProfileFieldDlg edits one field (type, title,
// options, required). The opener fills m_arrFields, calls OnInitDialog,
// shows the dialog through ShowModalDialog and, after OK, calls OnOK and
// reads m_arrFields back.
#pragma once

#include "objects/membership/CustomProfileFields.h"

#include <wx/dialog.h>

#include <vector>

class CBriselDoc;
class CBriselObject;
class CBriselPageItem;
class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxTextCtrl;
class wxListEvent;

class CAddCustomProfileFieldDlg : public wxDialog
{
public:
    CAddCustomProfileFieldDlg(wxWindow* parent, wxWindowID id, const wxString& caption);
    void OnInitDialog();
    // Copies the controls into m_field; false (with a message) when the
    // field cannot be kept as it stands.
    bool TakeValues();

    SCustomProfileField m_field;
    wxChoice* m_pType = nullptr;
    wxTextCtrl* m_pTitle = nullptr;
    wxTextCtrl* m_pOptions = nullptr;
    wxCheckBox* m_pRequired = nullptr;

private:
    void OnTypeSelected(wxCommandEvent& event);
    void OnOKButton(wxCommandEvent& event);
};

class CCustomProfileFieldsDlg : public wxDialog
{
public:
    CCustomProfileFieldsDlg(wxWindow* parent, wxWindowID id, const wxString& caption);

    void OnInitDialog();
    void OnOK();

    // The records the dialog starts from and, after OnOK, its result.
    wxArrayString m_arrFields;
    // The edited object's document, page and the object itself: Apply to All
    // reaches every other sign-up, edit-profile and administrator object.
    CBriselDoc* m_pDoc = nullptr;
    CBriselPageItem* m_pPageItem = nullptr;
    CBriselObject* m_pObject = nullptr;

    wxListCtrl* m_pList = nullptr;
    // The fields as the rows show them.
    std::vector<SCustomProfileField> m_rows;

    // The records of the rows as they stand.
    wxArrayString RowRecords() const;
    // Gives every other sign-up, edit-profile and administrator object of
    // the project the rows' records, one change with an undo step on every
    // page it changes; the number of objects changed.
    int ApplyToAll();

    void AddField();
    void EditField();
    void RemoveField();
    void MoveField(int by);

private:
    void Refill(int selected);
    int Selected() const;
    // Asks before a change that moves stored values to other fields.
    bool ConfirmPositionChange();
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnUp(wxCommandEvent& event);
    void OnDown(wxCommandEvent& event);
    void OnApplyToAll(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);
};
