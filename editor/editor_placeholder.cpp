// The editor's windows and map text come here.
