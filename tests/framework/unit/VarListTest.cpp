#include <gtest/gtest.h>

#include "framework/MxException.h"
#include "framework/MxSNMPVarList.h"

namespace var_list_test {

namespace {

const MxSNMPVarDef Table[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS, nullptr},
    {"1.3.6.1.2.1.2.2.1.2", "Descr", SYN_DISPLAYSTR, ACC_READONLY, nullptr},
    {"1.3.6.1.2.1.2.2.1.7", "Admin", SYN_INTEGER, ACC_READWRITE, nullptr, "$1", nullptr, "remark"},
    {"1.3.6.1.2.1.2.2.1.9", "Write", SYN_INTEGER, ACC_WRITEONLY, nullptr},
    {"", "None", SYN_INTEGER, 0, nullptr},
    {nullptr, nullptr, 0, 0, nullptr},
    {"1.3.6.1.2.1.2.2.1.10", "After", SYN_INTEGER, ACC_READONLY, nullptr},
};

const MxSNMPVarDef Empty[] = {{}};

TEST(VarList, CopiesRowsUpToTheEnd) {
    EXPECT_EQ(MxSNMPVarList::CountRows(Table), 5);
    EXPECT_EQ(MxSNMPVarList::CountRows(nullptr), 0);
    MxSNMPVarList list(Table, MVT_FMV, 1);
    ASSERT_EQ(list.GetCount(), 5);
    MxSNMPVarDef* v = list.GetVar(2);
    EXPECT_STREQ(v->Oid, "1.3.6.1.2.1.2.2.1.7");
    EXPECT_NE(v->Oid, Table[2].Oid);
    EXPECT_STREQ(v->GetExpression, "$1");
    EXPECT_EQ(v->SetExpression, nullptr);
    EXPECT_STREQ(v->Remark, "remark");
    ASSERT_NE(v->Value, nullptr);
    EXPECT_EQ(*v->Value, "");
    ASSERT_NE(v->LastOid, nullptr);
    EXPECT_STREQ(list.GetVar(4)->Oid, "");
    EXPECT_THROW(list.GetVar(5), MxException);
    EXPECT_THROW(list.GetVar(-1), MxException);
}

TEST(VarList, EmptyTablesGiveEmptyLists) {
    for (const MxSNMPVarDef* table : {Empty, static_cast<const MxSNMPVarDef*>(nullptr)}) {
        MxSNMPVarList list(table, MVT_FMV, 0);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.CountShownColumns(), 0);
        EXPECT_EQ(list.CountHiddenColumns(), 0);
    }
}

TEST(VarList, AssignmentIsDeep) {
    MxSNMPVarList source(Table, MVT_UMV, 1);
    source.Instance = "7";
    source.Description = "ports";
    *source.GetVar(1)->Value = "eth0";
    MxSNMPVarList target;
    target.Instance = "old";
    target = source;
    EXPECT_EQ(target.Instance, "7");
    EXPECT_EQ(target.ItemType, MVT_UMV);
    EXPECT_EQ(target.KeyCount, 1);
    EXPECT_EQ(target.Description, "ports");
    ASSERT_EQ(target.GetCount(), 5);
    EXPECT_EQ(*target.GetVar(1)->Value, "eth0");
    *source.GetVar(1)->Value = "changed";
    source.AppendInstance("3");
    EXPECT_EQ(*target.GetVar(1)->Value, "eth0");
    EXPECT_STREQ(target.GetVar(1)->Oid, "1.3.6.1.2.1.2.2.1.2");
    MxSNMPVarList copy(target);
    EXPECT_EQ(*copy.GetVar(1)->Value, "eth0");
    target = MxSNMPVarList();
    EXPECT_EQ(target.GetCount(), 0);
    EXPECT_EQ(target.Instance, "");
}

TEST(VarList, AppendInstanceIsPermanent) {
    MxSNMPVarList list(Table, SVT_SV, 0);
    list.AppendInstance("3");
    EXPECT_STREQ(list.GetVar(0)->Oid, "1.3.6.1.2.1.2.2.1.1.3");
    list.AppendInstance("3");
    EXPECT_STREQ(list.GetVar(0)->Oid, "1.3.6.1.2.1.2.2.1.1.3.3");
}

TEST(VarList, ColumnPredicates) {
    struct Case {
        int32_t access;
        uint8_t type;
        int keys;
        bool readable, settable, shown, hidden;
    } cases[] = {
        {6, MVT_FMV, 0, true, true, true, false},        {4, MVT_FMV, 0, false, true, false, true},
        {1, MVT_FMV, 1, false, true, true, false},       {1, SVT_SV, 1, false, false, true, false},
        {2, MVT_FMV, 0, true, false, true, false},       {6 | 32, MVT_FMV, 0, false, false, false, true},
        {1 | 32, MVT_FMV, 1, false, false, false, true}, {6 | 16, MVT_FMV, 0, true, true, false, true},
        {8, MVT_FMV, 0, false, false, true, false},      {0, MVT_FMV, 0, false, false, false, false},
        {1 | 64, MVT_FMV, 1, false, true, true, false},
    };
    for (const Case& c : cases) {
        const MxSNMPVarDef row[] = {{"1.2", "x", SYN_INTEGER, c.access, nullptr}, {}};
        MxSNMPVarList list(row, c.type, c.keys);
        EXPECT_EQ(list.IsReadable(0), c.readable) << c.access;
        EXPECT_EQ(list.IsSettable(0), c.settable) << c.access;
        EXPECT_EQ(list.IsShownColumn(0), c.shown) << c.access;
        EXPECT_EQ(list.IsHiddenColumn(0), c.hidden) << c.access;
        EXPECT_EQ(list.IsImplied(0), (c.access & 64) != 0);
    }
    MxSNMPVarList list(Table, MVT_FMV, 1);
    EXPECT_EQ(list.CountShownColumns(), 3);
    EXPECT_EQ(list.CountHiddenColumns(), 1);
}

} // namespace

} // namespace var_list_test
