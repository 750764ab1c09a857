// The translations are resources only (:/i18n/pivra_<language>.qm); this file gives the
// library its archive, as resources/resource_paths.cpp does.
