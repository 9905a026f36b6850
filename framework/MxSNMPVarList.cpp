#include "framework/MxSNMPVarList.h"

#include <optional>

#include "framework/MxException.h"

// A row copy: the definition whose texts point into the owned strings.
struct MxSNMPVarList::Row {
    explicit Row(const MxSNMPVarDef& source)
        : Oid(Copy(source.Oid)), Name(Copy(source.Name)), GetExpression(Copy(source.GetExpression)),
          SetExpression(Copy(source.SetExpression)), Remark(Copy(source.Remark)),
          Value(source.Value ? *source.Value : std::string()),
          LastOid(source.LastOid ? *source.LastOid : std::string()) {
        Def.Syntax = source.Syntax;
        Def.Access = source.Access;
        Def.Options = source.Options;
        Def.Value = &Value;
        Def.LastOid = &LastOid;
        Point();
    }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;

    static std::optional<std::string> Copy(const char* text) {
        return text ? std::optional<std::string>(text) : std::nullopt;
    }
    static const char* Text(const std::optional<std::string>& text) { return text ? text->c_str() : nullptr; }

    void Point() {
        Def.Oid = Text(Oid);
        Def.Name = Text(Name);
        Def.GetExpression = Text(GetExpression);
        Def.SetExpression = Text(SetExpression);
        Def.Remark = Text(Remark);
    }

    void AppendToOid(const std::string& suffix) {
        Oid = Oid.value_or(std::string()) + "." + suffix;
        Point();
    }

    MxSNMPVarDef Def;
    std::optional<std::string> Oid, Name, GetExpression, SetExpression, Remark;
    std::string Value, LastOid;
};

MxSNMPVarList::MxSNMPVarList() = default;

MxSNMPVarList::MxSNMPVarList(const MxSNMPVarDef* table, uint8_t itemType, int32_t keyCount)
    : KeyCount(keyCount), ItemType(itemType) {
    AddRows(table);
}

MxSNMPVarList::MxSNMPVarList(const MxSNMPVarList& other) { *this = other; }

MxSNMPVarList::~MxSNMPVarList() = default;

MxSNMPVarList& MxSNMPVarList::operator=(const MxSNMPVarList& other) {
    if (this == &other)
        return *this;
    Clear();
    Instance = other.Instance;
    ItemType = other.ItemType;
    KeyCount = other.KeyCount;
    Description = other.Description;
    for (const auto& row : other.Rows)
        Rows.push_back(std::make_unique<Row>(row->Def));
    return *this;
}

int MxSNMPVarList::CountRows(const MxSNMPVarDef* table) {
    int count = 0;
    if (table)
        while (table[count].Oid)
            ++count;
    return count;
}

void MxSNMPVarList::AddRows(const MxSNMPVarDef* table) {
    int count = CountRows(table);
    for (int i = 0; i < count; ++i)
        Rows.push_back(std::make_unique<Row>(table[i]));
}

void MxSNMPVarList::Clear() { Rows.clear(); }

MxSNMPVarDef* MxSNMPVarList::GetVar(int index) const {
    if (index < 0 || index >= GetCount())
        ThrowCommonError(MXC_OUT_OF_RANGE);
    return &Rows[static_cast<std::size_t>(index)]->Def;
}

void MxSNMPVarList::AppendInstance(const std::string& suffix) {
    for (auto& row : Rows)
        row->AppendToOid(suffix);
}

int MxSNMPVarList::Access(int index) const { return GetVar(index)->Access & 0xFF; }

bool MxSNMPVarList::IsImplied(int index) const { return Access(index) & ACC_IMPLIED; }

bool MxSNMPVarList::IsReadable(int index) const {
    int a = Access(index);
    return !(a & ACC_INVALID) && (a & ACC_READONLY);
}

bool MxSNMPVarList::IsSettable(int index) const {
    int a = Access(index);
    return !(a & ACC_INVALID) && ((a & ACC_WRITEONLY) || (IsTable() && index < KeyCount));
}

bool MxSNMPVarList::IsWritten(int index) const { return IsSettable(index) && *GetVar(index)->Value != NotDone; }

bool MxSNMPVarList::IsShownColumn(int index) const {
    int a = Access(index);
    return !(a & (ACC_INVALID | ACC_HIDDEN)) && (a & (ACC_NOTACCESS | ACC_DERIVED | ACC_READONLY));
}

bool MxSNMPVarList::IsHiddenColumn(int index) const {
    int a = Access(index);
    return a == ACC_WRITEONLY || (a & (ACC_INVALID | ACC_HIDDEN));
}

int MxSNMPVarList::CountShownColumns() const {
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += IsShownColumn(i);
    return count;
}

int MxSNMPVarList::CountHiddenColumns() const {
    int count = 0;
    for (int i = 0; i < GetCount(); ++i)
        count += IsHiddenColumn(i);
    return count;
}
