#pragma once
// Declares a record's accessor class from its field list. The list is a macro of one parameter F
// with a line per field:
//
//   F(kind, type, field, Property, initial value, store flag, put flag)
//
//   kind    members
//   VALUE   Property() and SetProperty(value)
//   MAP     the same, and SetProperty(key, value), which uploads that entry alone
//   TIME    the same as VALUE, and SetProperty(key, value), which saves the field again unchanged: a time has no
//           members, and an entry uploaded for it would replace the service's number with an object
//   OBJECT  the same as VALUE, and a Property() that can be changed in place before a save
//   LIST    Property(), a DBList over the field; `type` is the element type
//
// Every setter writes the key-value store before it returns.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/store/db_list.h"
#include "data/store/record.h"

// In the record's header.
#define DATA_DECLARE_ACCESSOR(Accessor, FIELDS)         \
  class Accessor : public Record {                      \
   public:                                              \
    Accessor();                                         \
    std::string_view RecordName() const override;       \
    std::span<const FieldInfo> Fields() const override; \
    void InitData() final;                              \
    FIELDS(DATA_FIELD_PROPERTY)                         \
                                                        \
   protected:                                           \
    FIELDS(DATA_FIELD_MEMBER)                           \
  }

// In record_tables.cpp.
#define DATA_DEFINE_ACCESSOR(Accessor, name, FIELDS)             \
  Accessor::Accessor() { InitData(); }                           \
  std::string_view Accessor::RecordName() const { return name; } \
  void Accessor::InitData() { FIELDS(DATA_FIELD_INIT); }         \
  std::span<const FieldInfo> Accessor::Fields() const {          \
    using Self = Accessor;                                       \
    static const FieldInfo kTable[] = {FIELDS(DATA_FIELD_ROW)};  \
    return kTable;                                               \
  }

#define DATA_TYPE_VALUE(T) T
#define DATA_TYPE_MAP(T) T
#define DATA_TYPE_TIME(T) T
#define DATA_TYPE_OBJECT(T) T
#define DATA_TYPE_LIST(T) std::vector<T>

#define DATA_PROPERTY_VALUE(T, field, Property)       \
  const T& Property() const { return field##Field_; } \
  void Set##Property(T value) {                       \
    field##Field_ = std::move(value);                 \
    SaveField(#field);                                \
  }
#define DATA_PROPERTY_MAP(T, field, Property)                        \
  DATA_PROPERTY_VALUE(T, field, Property)                            \
  void Set##Property(const T::key_type& key, T::mapped_type value) { \
    field##Field_[key] = value;                                      \
    SaveEntry(#field, key, value);                                   \
  }
#define DATA_PROPERTY_TIME(T, field, Property) \
  DATA_PROPERTY_VALUE(T, field, Property)      \
  void Set##Property(const std::string&, T) { SaveField(#field); }
#define DATA_PROPERTY_OBJECT(T, field, Property) \
  DATA_PROPERTY_VALUE(T, field, Property)        \
  T& Property() { return field##Field_; }
#define DATA_PROPERTY_LIST(T, field, Property)                    \
  DBList<T> Property() { return {*this, #field, field##Field_}; } \
  const std::vector<T>& Property() const { return field##Field_; }

#define DATA_FIELD_PROPERTY(kind, T, field, Property, ...) DATA_PROPERTY_##kind(T, field, Property)
#define DATA_FIELD_MEMBER(kind, T, field, ...) DATA_TYPE_##kind(T) field##Field_;
#define DATA_FIELD_INIT(kind, T, field, Property, initial, ...) field##Field_ = initial;
#define DATA_FIELD_ROW(kind, T, field, Property, initial, store, put)          \
  {#field, DBStoreType::store, DBPutType::put, CodecOf<DATA_TYPE_##kind(T)>(), \
   [](Record& record) -> void* { return &static_cast<Self&>(record).field##Field_; }},
