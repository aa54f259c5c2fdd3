// The grid's columns. BDATACOLUMN shows one field of the data server (or a
// value computed per row, in the subclasses); BCHECKCOLUMN keeps ticks per
// record number; BAUTONUMBERCOLUMN shows the row's position.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/color_condition.h"
#include "platform/grid/grid_lines.h"
#include "platform/grid/view_style.h"
#include "platform/gui/hyperlabel.h"
#include "platform/runtime/field_spec.h"

namespace brinsolate {

class BBROWSER;

class BDATACOLUMN : public VOBJECT {
    DECLARE_CLASS(BDATACOLUMN, VOBJECT)
    // A column of `owner` over `server`, showing the server's field `field`
    // (none for a computed column); named `name`, else after the field.
    BDATACOLUMN(BBROWSER* owner, ObjectRef server, const std::string& field = {}, Symbol name = {});
    ~BDATACOLUMN() override;

    BBROWSER* OWNER() const { return owner_; }
    const ObjectRef& SERVER() const { return server_; }
    GridDataServer* Data() const { return dynamic_cast<GridDataServer*>(server_.get()); }
    // The field's name in upper case; empty for a computed column.
    const std::string& FIELDNAME() const { return field_; }
    Symbol FIELDSYM() const { return field_.empty() ? Symbol() : Symbol(field_); }
    Symbol NAMESYM;

    // Text, or a BCOMPOUNDVALUE.
    Value CAPTION;
    int WIDTH = 80;
    std::string PICTURE;
    std::shared_ptr<BVIEWSTYLE> DATAVIEW = std::make_shared<BVIEWSTYLE>();
    std::shared_ptr<BVIEWSTYLE> CAPTIONVIEW = std::make_shared<BVIEWSTYLE>();
    // Cell lines of the column's data area; the grid's when null.
    std::shared_ptr<BGRID> GRID;
    bool EDITABLE = true;
    bool SELECTABLE = true;
    // Cells of the records that meet `condition` (read as a colour
    // condition's) are selectable only when `selectable`, the others only
    // when not; without a condition SELECTABLE alone decides.
    void SELECTCONDITION(std::string condition, bool selectable);
    // SELECTABLE and the select condition for record `recno` of `data`.
    bool SelectableAt(const GridDataServer& data, uint32_t recno) const;
    std::shared_ptr<class HYPERLABEL> HYPERLABEL;
    std::shared_ptr<class FIELDSPEC> FIELDSPEC;
    // #CHECK or #CHECKBOX, #COMBOBOX, #COMBOEDIT, #PUSHBUTTON; null: as the type shows.
    Symbol VIEWVALUEAS;
    bool ISHEIGHTVARIABLE = false;
    Symbol TEXTFORMAT;  // #RTF for rich text
    Array VALUETRANSFORMLIST;

    // Further properties by name (EDITCLASS).
    Value PROPERTYGET(Symbol name, const Value& otherwise = {}) const;
    void PROPERTYPUT(Symbol name, const Value& value);

    // The value type, length and decimals: the field's, or the computed value's.
    virtual std::string VALTYPE() const;
    virtual int LENGTH() const;
    virtual int DECIMALS() const;
    // The value the column shows for record `recno` at `position` in the order.
    virtual Value CellValue(uint32_t recno, uint32_t position) const;
    // Writes a value edited in place to the current record; FALSE when the column has no field.
    virtual bool PutValue(const Value& value);

protected:
    BBROWSER* owner_;

private:
    ObjectRef server_;
    std::string field_;
    std::shared_ptr<BCOLORCONDITION> selectCondition_;
    bool selectableWhenMet_ = true;
    std::vector<std::pair<Symbol, Value>> properties_;
    int FieldPos() const;
};

class BCHECKCOLUMN : public BDATACOLUMN, public ConditionMembers {
    DECLARE_CLASS(BCHECKCOLUMN, BDATACOLUMN)
    BCHECKCOLUMN(BBROWSER* owner, ObjectRef server, Symbol name);

    // Tick or untick the data server's current record; TRUE when it changed.
    virtual bool CHECK();
    virtual bool UNCHECK();
    // Every record of the server ticked; none.
    virtual bool CHECKALL();
    virtual bool UNCHECKALL();
    bool CHECKED() const;  // the current record
    bool IsChecked(uint32_t recno) const;
    uint32_t CHECKEDCOUNT() const;
    // The ticked record numbers as sorted ranges {first, last}.
    Array RECORDLIST() const;
    // The width of the check box and its inner space.
    void CALCULATEWIDTH();

    std::string VALTYPE() const override { return "L"; }
    int LENGTH() const override { return 1; }
    int DECIMALS() const override { return 0; }
    Value CellValue(uint32_t recno, uint32_t position) const override;
    bool PutValue(const Value& value) override;

    std::vector<std::string> MemberNames() const override { return {"CHECKED"}; }
    tables::FieldValue Member(const std::string& name, uint32_t recno) const override;

private:
    std::vector<std::pair<uint32_t, uint32_t>> ranges_;  // sorted, apart
    bool Set(uint32_t recno, bool ticked);
};

class BAUTONUMBERCOLUMN : public BDATACOLUMN {
    DECLARE_CLASS(BAUTONUMBERCOLUMN, BDATACOLUMN)
    BAUTONUMBERCOLUMN(BBROWSER* owner, ObjectRef server) : BDATACOLUMN(owner, std::move(server)) {}

    std::string VALTYPE() const override { return "N"; }
    int LENGTH() const override { return 10; }
    int DECIMALS() const override { return 0; }
    Value CellValue(uint32_t recno, uint32_t position) const override { return Value(int64_t(position)); }
    bool PutValue(const Value&) override { return false; }
};

}  // namespace brinsolate
