// The MFC subset of the platform layer.
#pragma once

#include "afxmodule.h"
#include "afxobject.h"
#include "afxexception.h"
#include "afxwnd.h"
#include "afxframewnd.h"
#include "afxview.h"
#include "afxdialog.h"
#include "afxctrls.h"
#include "afxpropsheet.h"
