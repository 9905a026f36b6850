#pragma once
// The agent's data files: one declaration per line.
//
//   # comment
//   OID TYPE VALUE [ro|rw]                      an object (read-only unless rw)
//   table ENTRY-OID FORM[,FORM...]              a table and its index form
//   column ENTRY-OID.N TYPE ro|rw [DEFAULT]     a column, with a default for new rows
//                                               (free=LOW-HIGH: the lowest value no row holds;
//                                               index=N: the row's index value N;
//                                               index=N:PREFIX: PREFIX's octets, then N as an octet)
//   rowstatus ENTRY-OID.N [allow=S,...] [require=N,...]
//   rowstate ENTRY-OID.N VALUE:ROLE[=STORED]... [require=N,...]
//   autoindex ENTRY-OID POSITION LOW-HIGH       index value POSITION chosen by the agent when 0
//   action OID VALUE EFFECT...                  empty=PREFIX zero=PREFIX steps=OID:V,... reads=V
//   rule [N*]OID OP [N*]OID                     a comparison every set must keep
//   syntax OID [size=N[-M],...] [values=N[-M],...]  what a set may write into a column or scalar
//   cycle MS OID TYPE VALUE VALUE...            the object takes the next value every MS ms
//   rows N ENTRY-OID INSTANCE COLUMN=VALUE...   N rows, {EXPR[:FORM]} made from the row number (RowPattern.h)
//   fault SPEC                                  as --fault SPEC
//   include FILE                                another data file (relative to this one)
//
// Values: decimal numbers, dotted OIDs and IPv4 addresses, strings quoted
// ("a \"b\" \x01") or as hex (0x01AB). A row's cells are objects under
// the table's entry: ENTRY-OID.COLUMN.INSTANCE.

#include <stdexcept>
#include <string>

#include "simulator/TableDecl.h"
#include "simulator/ValueText.h"

namespace kswsim {

// "file:line: what went wrong"
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Adds the declarations of `text` (named `fileName` in errors) to `data`.
void parseDataText(const std::string& text, const std::string& fileName, MibData& data);
void loadDataFile(const std::string& path, MibData& data);

} // namespace kswsim
